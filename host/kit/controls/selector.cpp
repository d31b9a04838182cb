/*
 * Drives a drop-down list whose own selection may wander while it is open, and keeps the entry
 * that counts in confirmed_. OnCommand decides which notifications finish a choice and passes them
 * to Pick, which confirms the entry, raises the event and then stores the position with the site.
 * SetCurSel, used by code and by Reload, changes both selections without event or storing.
 */
#include "host/kit/controls/selector.h"

#include <algorithm>

#include "base/handles.h"
#include "base/variant.h"
#include "suite/commands.h"

namespace kit {

Selector::Shape Selector::ShapeFor(DWORD /*resourceStyle*/) const {
    return {L"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL};
}

void Selector::OnCreated(const ControlTemplate& layout) {
    for (const std::string& entry : layout.properties) AddItem(Bstr(entry), /*position=*/nullptr);
}

HRESULT Selector::SetCurSel(int position) {
    // A position outside the list clears the selection and fails, while -1 clears it and succeeds.
    // SetText relies on this: a text that is not found comes back as -1 and leaves nothing
    // selected.
    confirmed_ = Has(position) ? position : -1;
    Send(CB_SETCURSEL, confirmed_);
    return confirmed_ == position ? S_OK : E_INVALIDARG;
}

HRESULT Selector::GetItemData(int position, int* data) {
    return Has(position) ? Answer(data, Send(CB_GETITEMDATA, position)) : E_INVALIDARG;
}

HRESULT Selector::SetItemData(int position, int data) {
    if (!Has(position)) return E_INVALIDARG;
    Send(CB_SETITEMDATA, position, data);
    return S_OK;
}

std::wstring Selector::ItemText(int position) const {
    if (!Has(position)) return {};
    std::wstring text(Send(CB_GETLBTEXTLEN, position), L'\0');
    // The length announced may exceed the real one, so the text is cut to the count actually
    // copied. The terminator lands in the string's own closing null.
    text.resize(Send(CB_GETLBTEXT, position, reinterpret_cast<LPARAM>(text.data())));
    return text;
}

HRESULT Selector::GetItemText(int position, BSTR* text) {
    return Has(position) ? GuardResult([&] { return AnswerText(text, ItemText(position)); }) : E_INVALIDARG;
}

HRESULT Selector::AddItem(BSTR text, int* position) {
    // Both failures of the box, CB_ERR and CB_ERRSPACE, are negative.
    const int added = Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text ? text : L""));
    if (position) *position = added;
    return added < 0 ? E_FAIL : S_OK;
}

HRESULT Selector::Clear() {
    Send(CB_RESETCONTENT);
    confirmed_ = -1;
    return S_OK;
}

HRESULT Selector::SetText(BSTR text) {
    return SetCurSel(Send(CB_FINDSTRINGEXACT, /*start=*/-1, reinterpret_cast<LPARAM>(text ? text : L"")));
}

HRESULT Selector::SetVisibleRows(int rows) {
    visibleRows_ = std::max(rows, 1);
    Place(rect_);
    return S_OK;
}

// The height that a combo box is given is that of its open list.
void Selector::Place(const RECT& rect) {
    rect_ = rect;
    // With rows and field of 16 pixels, an edge of 2 and 12 visible rows, the closed part takes 16
    // + 8 = 24 and the whole window 24 + 192 = 216.
    const int closed = Send(CB_GETITEMHEIGHT, /*field=*/-1) + 4 * GetSystemMetrics(SM_CYEDGE);
    PlaceWindow(Window(), {rect.left, rect.top, rect.right,
                           rect.top + closed + visibleRows_ * static_cast<int>(Send(CB_GETITEMHEIGHT))});
}

void Selector::WidenList() {
    const WindowDC dc(Window());
    const auto font = SelectScoped(dc, reinterpret_cast<HFONT>(Send(WM_GETFONT)));
    LONG widest = 0;
    for (int position = 0; position < Count(); ++position) {
        const std::wstring text = ItemText(position);
        SIZE size{};
        GetTextExtentPoint32W(dc, text.c_str(), text.size(), &size);
        widest = std::max(widest, size.cx);
    }
    // The scroll bar takes its width from the list, so it is added to the widest text.
    Send(CB_SETDROPPEDWIDTH, widest + GetSystemMetrics(SM_CXVSCROLL));
}

void Selector::Reload(const std::string& /*name*/) {
    Variant position;
    if (Window() && Site().LoadValue(Name(), /*wantPosition=*/true, &position, /*cell=*/nullptr) &&
        !position.IsEmpty()) {
        SetCurSel(position.ToInt());
    }
}

bool Selector::HandleKey(int key, bool /*shift*/) {
    if (!IsOpen() || (key != VK_RETURN && key != VK_ESCAPE && key != VK_TAB)) return false;
    // Tab confirms the highlighted entry like Enter, yet is reported as unused so that it can
    // still move the focus. Escape closes the list without a choice.
    Send(WM_KEYDOWN, key == VK_ESCAPE ? VK_ESCAPE : VK_RETURN);
    return key != VK_TAB;
}

void Selector::OnCommand(int code) {
    if (code == CBN_DROPDOWN) {
        WidenList();
    } else if (code == CBN_SELENDCANCEL) {
        // Back on the confirmed entry, the box shows no difference when it closes, so nothing is
        // picked.
        Send(CB_SETCURSEL, confirmed_);
    } else if (code == CBN_CLOSEUP || (code == CBN_SELCHANGE && !IsOpen())) {
        // A change while the list is open is only browsing and waits for the close; with the list
        // closed, an arrow key picks at once. Closing on the same entry raises nothing.
        if (const int position = Send(CB_GETCURSEL); position != confirmed_) Pick(position);
    }
}

bool Selector::Pick(int position) {
    if (!Has(position)) return false;
    SetCurSel(position);
    // The handler compares the pick with the stored value, so it runs first.
    Raise(Event::SelectionConfirmed);
    // Reads confirmed_ again instead of position, since the handler may have selected another
    // entry. It may also have removed the window, hence the test before storing.
    Variant value(confirmed_);
    if (Window()) Site().StoreValue(Name(), &value, /*next=*/{}, /*key=*/0);
    return true;
}

LRESULT Selector::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Scrolling the form must not pick another entry.
    if (message == WM_MOUSEWHEEL && !IsOpen())
        return SendMessageW(GetParent(Window()), message, wParam, lParam);
    return StandardControl::OnMessage(message, wParam, lParam);
}

}  // namespace kit
