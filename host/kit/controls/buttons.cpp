/*
 * Puts three kinds of button on the Windows BUTTON class and turns their notifications into
 * Event::Click. The check box and the radio button use the non-automatic types, so a click changes
 * no mark until OnCommand does so, and it does so before raising the event, which lets a handler
 * read the new state. The marks are held by the windows themselves and are read and set by
 * message. A radio button reaches the rest of its group through Others, both to clear their marks
 * and to move with the arrow keys.
 */
#include "host/kit/controls/buttons.h"

#include <algorithm>

#include "host/kit/controls/static_controls.h"
#include "suite/commands.h"

namespace kit {
namespace {

// LOWORD drops the WS_ bits, which StandardControl::Create filters on its own, and the mask drops
// the button type, which each ShapeFor then supplies. BS_AUTOCHECKBOX | BS_LEFTTEXT, 0x23, leaves
// 0x20.
DWORD TextPlacement(DWORD resourceStyle) { return LOWORD(resourceStyle) & ~BS_TYPEMASK; }

// The focus rectangle stands one pixel outside the text on either side.
constexpr int kFocusRoom = 2;

}  // namespace

// The system draws the mark as wide as a menu's check mark and the text half a digit after it.
int MarkAndTextWidth(HWND button) {
    if (!button) return 0;
    const WindowDC dc(button);
    // A window's DC does not come with the control's font, so without this the text would be
    // measured in another one.
    const auto selected = SelectScoped(dc, reinterpret_cast<HFONT>(SendMessageW(button, WM_GETFONT, 0, 0)));
    const std::wstring text = WindowText(button);
    RECT extent{};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &extent, DT_CALCRECT | DT_SINGLELINE);
    INT digit = 0;
    GetCharWidth32W(dc, L'0', L'0', &digit);
    // With a check mark of 15 pixels, a digit of 7 and a text of 40, this gives 15 + 3 + 40 + 2 =
    // 60.
    return GetSystemMetrics(SM_CXMENUCHECK) + digit / 2 + Width(extent) + kFocusRoom;
}

PushButton::Shape PushButton::ShapeFor(DWORD resourceStyle) const {
    const bool isDefault = (resourceStyle & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    return {L"BUTTON", TextPlacement(resourceStyle) | (isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), 0,
            true};
}

// State 0 sets the normal picture and any other the disabled one. Only the handles are kept, so
// the bitmaps must stay valid as long as the button may be painted.
HRESULT PushButton::SetBitmap(HBITMAP bitmap, int state) {
    (state == 0 ? normal_ : disabled_) = bitmap;
    // Windows would emboss the picture of a disabled button itself.
    if (normal_) Send(BM_SETSTYLE, BS_OWNERDRAW);
    return Repaint();
}

bool PushButton::HandleKey(int key, bool /*shift*/) {
    if (key == VK_RETURN) OnCommand(BN_CLICKED);
    return key == VK_RETURN;
}

// An owner-drawn button reports the second of two quick clicks as a double click; counting it
// keeps fast clicking from losing clicks.
void PushButton::OnCommand(int code) {
    if (code == BN_CLICKED || code == BN_DOUBLECLICKED) Raise(Event::Click);
}

void PushButton::OnDrawItem(const DRAWITEMSTRUCT& item) {
    RECT face = item.rcItem;
    // DFCS_ADJUSTRECT shrinks face to the inside of the frame, so the picture and the focus
    // rectangle below stay clear of the border.
    DrawFrameControl(item.hDC, &face, DFC_BUTTON,
                     DFCS_BUTTONPUSH | DFCS_ADJUSTRECT | (item.itemState & ODS_SELECTED ? DFCS_PUSHED : 0));
    DrawBitmapCentred(item.hDC, face, (item.itemState & ODS_DISABLED) && disabled_ ? disabled_ : normal_,
                      /*seeThrough=*/true);
    if (item.itemState & ODS_FOCUS) DrawFocusRect(item.hDC, &face);
}

CheckBox::Shape CheckBox::ShapeFor(DWORD resourceStyle) const {
    return {L"BUTTON", TextPlacement(resourceStyle) | BS_CHECKBOX, 0, true};
}

void CheckBox::OnCommand(int code) {
    if (code != BN_CLICKED) return;
    IsChecked() ? Uncheck() : Check();
    Raise(Event::Click);
}

RadioButton::Shape RadioButton::ShapeFor(DWORD resourceStyle) const {
    return {L"BUTTON", TextPlacement(resourceStyle) | BS_RADIOBUTTON, 0, true};
}

std::vector<HWND> RadioButton::Others() const {
    if (!Window()) return {};
    HWND first = Window();
    while (!(StyleOf(first) & WS_GROUP) && GetWindow(first, GW_HWNDPREV))
        first = GetWindow(first, GW_HWNDPREV);
    std::vector<HWND> group;
    // The first control usually carries WS_GROUP itself, so it is exempt from the test that ends
    // the group.
    for (HWND next = first; next && (next == first || !(StyleOf(next) & WS_GROUP));
         next = GetWindow(next, GW_HWNDNEXT)) {
        if (SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) group.push_back(next);
    }
    // In a group A B C D, C gets C D A B by the rotation and D A B after the erasure, so front()
    // is the next button and back() the previous one, both wrapping round.
    std::ranges::rotate(group, std::ranges::find(group, Window()));
    std::erase(group, Window());
    return group;
}

// Windows makes the checked button the group's only tab stop.
HRESULT RadioButton::Check() {
    return GuardResult([&] {
        for (HWND other : Others()) SendMessageW(other, BM_SETCHECK, BST_UNCHECKED, 0);
        return CheckableButton::Check();
    });
}

bool RadioButton::HandleKey(int key, bool /*shift*/) {
    // The codes of left, up, right and down follow one another in this order, so the range holds
    // just the four arrows.
    if (key < VK_LEFT || key > VK_DOWN) return false;
    std::vector<HWND> others = Others();
    std::erase_if(others, [](HWND other) { return !IsWindowEnabled(other) || !IsWindowVisible(other); });
    if (others.empty()) return true;
    const HWND next = key == VK_LEFT || key == VK_UP ? others.back() : others.front();
    SetFocus(next);
    // Others gives windows, not control objects, so the move is reported to the parent as a click
    // on the new button.
    SendMessageW(GetParent(next), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(next), BN_CLICKED),
                 reinterpret_cast<LPARAM>(next));
    return true;
}

void RadioButton::OnCommand(int code) {
    if (code != BN_CLICKED) return;
    Check();
    Raise(Event::Click);
}

}  // namespace kit
