/*
 * Turns the add-in's calls into work on the shell, its content, its plate and its look. What is
 * set before opening is stored, and the shell reads it while it makes the window; a later caption
 * or icon also goes to the live window. Child, pop-up and modal windows all open through the
 * shell, which does so only from its new state. Ending a window changes the shell's state and
 * posts a message, so the window is destroyed after the call and not within it.
 */
#include "host/kit/window/window_form.h"

#include <algorithm>

#include "suite/commands.h"

namespace kit {

HRESULT WindowForm::SetLayout(int dialogId, HMODULE module) {
    shell_.content.SetOwnLayout(dialogId, module);
    return S_OK;
}

HRESULT WindowForm::SetSink(IAbstractNPKitWindow* window, int /*modeless*/) {
    // Has to come before opening: the shell calls InitControls and OnInitialUpdate while it opens,
    // and without a sink those calls do nothing. The shell lets go of the sink when the window
    // finishes or cannot be made.
    shell_.sink.Hold(window);
    return S_OK;
}

HRESULT WindowForm::GetControl(BSTR name, IUnknown** control) {
    return GuardResult([&] { return shell_.content.Control(ToAnsi(name)).CopyTo(control); });
}

HRESULT WindowForm::GetControls(INPKitControls** controls) {
    return ComPtr<INPKitControls>(&controls_).CopyTo(controls);
}

HRESULT WindowForm::GetToolBarSite(INPKitToolBarSite** site) {
    return ComPtr<INPKitToolBarSite>(shell_.look.hasPlate ? &shell_.plate : nullptr).CopyTo(site);
}

int WindowForm::CreateItems(int count, const int* itemIds, const int* dialogIds, HMODULE module, BSTR anchor,
                            BSTR /*caption*/) {
    // Tested before the range is built, since a negative count would put its end before its start.
    if (count <= 0 || !itemIds || !dialogIds) return 0;
    return Guard([&] {
        return shell_.content.AddItems({itemIds, itemIds + count}, dialogIds, module, ToAnsi(anchor));
    });
}

int WindowForm::FinishItems(BSTR anchor, int /*withTabs*/) {
    return Guard([&] { return shell_.content.LinkTabs(ToAnsi(anchor)); });
}

int WindowForm::SetFocusItem(int itemId) {
    return Guard([&] { return shell_.content.ShowItem(itemId); });
}

HWND WindowForm::Open(WindowKind kind, INPFAddInHost* host, BSTR name) {
    // The shell answers true even if the sink ended the window during its first calls, so the
    // handle is read only after Open has returned.
    return Guard([&] { return shell_.Open(kind, host, ToAnsi(name)) ? shell_.Window() : nullptr; });
}

HWND WindowForm::CreateChildWindow(INPFAddInHost* host, BSTR name, int, const WindowOpenRecord*) {
    return Open(WindowKind::Child, host, name);
}

HWND WindowForm::CreatePopupWindow(INPFAddInHost* host, BSTR name, int, const WindowOpenRecord*) {
    return Open(WindowKind::Popup, host, name);
}

int WindowForm::DoModal(INPFAddInHost* host, BSTR name, int, const WindowOpenRecord*) {
    // Returns only when the dialog has ended, with the result given on ending it. It is 0 when the
    // shell has been opened before or the opening fails.
    return Guard([&] { return shell_.RunModal(host, ToAnsi(name)); });
}

HWND WindowForm::GetChildWindow(BSTR anchor) {
    return Guard([&] {
        const std::string name = ToAnsi(anchor);
        if (name == kReBarPlateAnchor) return shell_.plate.GetWindow();
        const Pane* pane = shell_.content.InnerWindow(name);
        return pane ? pane->Window() : nullptr;
    });
}

int WindowForm::CreateInnerWindows(const InnerWindowSpec* inner) {
    if (!inner || !Guard([&] { return shell_.content.AddInnerWindow(*inner); })) return 0;
    ++innerRects_;
    return 1;
}

int WindowForm::AddInnerRect(const InnerRectRecord* rect) {
    if (!rect) return 0;
    // The plate's window is made while the shell opens, and only if this flag is set by then, so
    // the rectangle must be added before the window is opened.
    if (rect->anchor && std::string_view(rect->anchor) == kReBarPlateAnchor) shell_.look.hasPlate = true;
    ++innerRects_;
    return 1;
}

int WindowForm::GetLayoutExtent(RECT* extent) {
    if (!extent || !shell_.Window()) return 0;
    return Guard([&] {
        const SIZE size = shell_.content.Size();
        // The plate lies above the content, so its height is added: content of 400 by 300 under a
        // plate 28 high gives 0, 0, 400, 328.
        return SetRect(extent, 0, 0, size.cx, size.cy + Height(ScreenRect(shell_.plate.GetWindow())));
    });
}

void WindowForm::ApplyUIChange(int redraw) {
    if (redraw && shell_.Window()) {
        RedrawWindow(shell_.Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
}

void WindowForm::Relayout() {
    // The sizes are dropped first, so that arranging does not work from the old ones.
    shell_.content.ForgetSizes();
    Guard([&] { shell_.Arrange(); });
}

void WindowForm::GetStyle(DWORD* remove, DWORD* add) {
    Answer(remove, shell_.look.styleToRemove);
    Answer(add, shell_.look.styleToAdd);
}

void WindowForm::SetStyle(DWORD remove, DWORD add) {
    // Nothing changes on a window that exists. At creation the bits to remove go first and those
    // to add come after, so a bit in both masks ends up set; WS_MAXIMIZE is held back until the
    // window shows.
    shell_.look.styleToRemove = remove;
    shell_.look.styleToAdd = add;
}

void WindowForm::SetExStyle(DWORD remove, DWORD add) {
    shell_.look.exStyleToRemove = remove;
    shell_.look.exStyleToAdd = add;
}

void WindowForm::SetCaption(BSTR caption) {
    Guard([&] { shell_.look.caption = caption ? caption : L""; });
    if (shell_.Window()) SetWindowTextW(shell_.Window(), shell_.look.caption.c_str());
}

void WindowForm::SetIcon(HICON icon) {
    shell_.look.icon = icon;
    if (shell_.Window())
        SendMessageW(shell_.Window(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
}

int WindowForm::SetWindowSize(const POINT* origin, const SIZE* size) {
    if (!origin || !size || !shell_.Window() || shell_.Kind() != WindowKind::Child) return 0;
    // The right and bottom edges are cut at the parent's client area: an origin at 100 with a
    // width of 500 in a room of 450 ends at 450, so 350 remain. While the window is maximized or
    // minimized, the shell keeps the rectangle until it is restored.
    const RECT room = ClientRect(GetParent(shell_.Window()));
    shell_.SetRestoredRect({origin->x, origin->y, std::min(origin->x + size->cx, room.right),
                            std::min(origin->y + size->cy, room.bottom)});
    return 1;
}

int WindowForm::GetInnerWindowSize(BSTR anchor, SIZE* size) {
    return Guard([&] {
        Pane* pane = shell_.content.InnerWindow(ToAnsi(anchor));
        return pane && SUCCEEDED(Answer(size, pane->ContentSize()));
    });
}

void WindowForm::SetInnerWindowSize(BSTR anchor, int width, int height) {
    Guard([&] {
        if (Pane* pane = shell_.content.InnerWindow(ToAnsi(anchor))) pane->SetScrollArea({width, height});
        shell_.Arrange();
    });
}

int WindowForm::RedrawArea(BSTR controlName, const RECT* area) {
    return Guard([&] {
        const Slot* slot = shell_.content.Find(ToAnsi(controlName));
        // A null area invalidates the whole control.
        return slot && InvalidateRect(slot->window, area, /*bErase=*/FALSE);
    });
}

void WindowForm::EnableWindow(int enable) {
    Guard([&] { shell_.Enable(enable != 0); });
}

void WindowForm::Activate() {
    Guard([&] { shell_.Activate(); });
}

void WindowForm::EndDialog(int result) {
    // Only Ok is validated: an entry that cannot be ended, or a sink that refuses OnOK, leaves the
    // window open. Other results end it at once, as CloseWindow does for every result.
    Guard([&] { shell_.End(result, /*validate=*/result == DialogResult::Ok); });
}

void WindowForm::CloseWindow(int result) {
    Guard([&] { shell_.End(result, /*validate=*/false); });
}

void WindowForm::SetReBarOption(int option) {
    // Show only records the choice; the arranging moves things. Before the window is open
    // ArrangeSoon does nothing, and the arranging done on opening picks the choice up.
    shell_.plate.Show(option != 0);
    shell_.ArrangeSoon();
}

}  // namespace kit
