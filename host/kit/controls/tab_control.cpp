#include "host/kit/controls/tab_control.h"

#include <commctrl.h>

#include "suite/commands.h"

namespace kit {

TabControl::Shape TabControl::ShapeFor(DWORD /*resourceStyle*/) const {
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_TAB_CLASSES};
    InitCommonControlsEx(&classes);
    return {WC_TABCONTROLW, WS_CLIPSIBLINGS};
}

HRESULT TabControl::AddTab(BSTR text, int* index) {
    const TCITEMW item{.mask = text ? TCIF_TEXT : 0u, .pszText = text};
    const int added = Send(TCM_INSERTITEMW, Send(TCM_GETITEMCOUNT), reinterpret_cast<LPARAM>(&item));
    if (index) *index = added;
    return added < 0 ? E_FAIL : S_OK;
}

HRESULT TabControl::RemoveTab(int index) { return Send(TCM_DELETEITEM, index) ? S_OK : E_INVALIDARG; }

std::vector<std::string> TabControl::Titles() const {
    std::vector<std::string> titles;
    for (int index = 0; index < Send(TCM_GETITEMCOUNT); ++index) {
        wchar_t text[MAX_PATH] = {};
        TCITEMW item{.mask = TCIF_TEXT, .pszText = text, .cchTextMax = MAX_PATH};
        Send(TCM_GETITEMW, index, reinterpret_cast<LPARAM>(&item));
        titles.push_back(ToAnsi(item.pszText));
    }
    return titles;
}

std::string TabControl::Read() const {
    const auto titles = Titles();
    return selected_ < std::ssize(titles) ? titles[selected_] : "";
}

LRESULT TabControl::OnNotify(const NMHDR& header) {
    if (header.code == TCN_SELCHANGE && !Pick(Send(TCM_GETCURSEL))) Select(selected_);
    return 0;
}

bool TabControl::Pick(int index) {
    if (!showPage_ || index < 0 || index >= Send(TCM_GETITEMCOUNT)) return false;
    if (index == selected_) return true;
    // The editor that is being left checks its text before the page is stored.
    SetFocus(Window());
    if (Raise(Event::TabChanging) != 0 || !Window() || !showPage_(index)) return false;
    Raise(Event::TabChanged);
    return true;
}

void TabControl::Step(bool forward) {
    if (const int count = Send(TCM_GETITEMCOUNT)) Pick((selected_ + (forward ? 1 : count - 1)) % count);
}

void TabControl::Select(int index) {
    selected_ = index;
    Send(TCM_SETCURSEL, index);
}

RECT TabControl::PageRect(RECT rect) const {
    Send(TCM_ADJUSTRECT, /*larger=*/FALSE, reinterpret_cast<LPARAM>(&rect));
    return rect;
}

}  // namespace kit
