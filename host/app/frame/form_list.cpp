/*
 * Shows the forms in an owner-drawn list box whose items hold no text: each is drawn from forms_
 * at the item's index, so the two must keep the same order and number. Wrap measures the entries
 * and Draw paints them, both through DrawEntry, so that heights and wrapped text agree. The
 * entries are not copied and must outlive the list.
 */
#include "host/app/frame/form_list.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "base/handles.h"
#include "host/app/resource_ids.h"

namespace app {
namespace {

constexpr int kPadding = 4;

// The list box handles the message first, so the selection read afterwards is already the clicked
// entry. The command is posted, so the form opens once the list is done with the click. The third
// entry gives IDM_FIRST_FORM + 2, the same id as in the frame's menu.
LRESULT CALLBACK ListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    const LRESULT result = DefSubclassProc(list, message, wParam, lParam);
    const bool chosen = message == WM_LBUTTONUP || (message == WM_KEYDOWN && wParam == VK_RETURN);
    if (chosen && ListBox_GetCurSel(list) >= 0) {
        PostMessageA(GetParent(list), WM_COMMAND, IDM_FIRST_FORM + ListBox_GetCurSel(list), 0);
    }
    return result;
}

}  // namespace

FormList::FormList(HWND frame, HFONT font, std::span<const FormEntry> forms)
    : forms_(forms),
      font_(font),
      list_(CreateWindowExA(WS_EX_CLIENTEDGE, "ListBox", "",
                            WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_OWNERDRAWVARIABLE | LBS_NOINTEGRALHEIGHT,
                            0, 0, kWidth, 0, frame, nullptr, nullptr, nullptr)) {
    SetWindowSubclass(list_, ListProc, 0, 0);
    SetWindowFont(list_, font, /*redraw=*/FALSE);
    for (size_t i = 0; i < forms_.size(); ++i) ListBox_AddItemData(list_, 0);
}

void FormList::Place(int height) {
    MoveWindow(list_, 0, 0, kWidth, height, /*bRepaint=*/TRUE);
    Wrap();
}

// The entries are wrapped in the room that the list leaves them, which is narrower by the scroll bar that
// it shows when they are taller than it.
void FormList::Wrap() {
    const WindowDC dc(list_);
    const auto selected = SelectScoped(dc, font_);
    RECT client;
    GetClientRect(list_, &client);
    std::vector<int> heights(forms_.size());
    // The second, narrower pass runs only when the entries are taller than the list. With edges of
    // 2 and a scroll bar of 17 pixels, the widths are 232 and then 215. They come from kWidth,
    // since the client's width depends on whether the bar shows at the moment.
    for (const bool scrolls : {false, true}) {
        const int bar = scrolls ? GetSystemMetrics(SM_CXVSCROLL) : 0;
        const RECT room{0, 0, kWidth - bar - 2 * GetSystemMetrics(SM_CXEDGE), 0};
        std::ranges::transform(forms_, heights.begin(),
                               [&](const FormEntry& form) { return DrawEntry(dc, form, room, DT_CALCRECT); });
        if (std::accumulate(heights.begin(), heights.end(), 0) <= client.bottom) break;
    }
    bool changed = false;
    for (size_t i = 0; i < heights.size(); ++i) {
        if (ListBox_GetItemHeight(list_, i) == heights[i]) continue;
        ListBox_SetItemHeight(list_, i, heights[i]);
        changed = true;
    }
    if (changed) InvalidateRect(list_, /*lpRect=*/nullptr, /*bErase=*/TRUE);
}

void FormList::Select(size_t index) { ListBox_SetCurSel(list_, index); }

void FormList::Unselect() { ListBox_SetCurSel(list_, -1); }

void FormList::Draw(const DRAWITEMSTRUCT& item) const {
    // An empty list box can ask for item -1, which is past any size once unsigned.
    if (item.itemID >= forms_.size()) return;
    const bool selected = item.itemState & ODS_SELECTED;
    RECT rect = item.rcItem;
    FillRect(item.hDC, &rect, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    SetBkMode(item.hDC, TRANSPARENT);
    DrawEntry(item.hDC, forms_[item.itemID], rect, 0);
    rect.top = rect.bottom - 1;
    FillRect(item.hDC, &rect, GetSysColorBrush(COLOR_3DLIGHT));
}

// Two lines of 12 pixels answer 24 + 8 = 32, the padding included. DT_NOPREFIX keeps an ampersand
// in a title visible.
int FormList::DrawEntry(HDC dc, const FormEntry& form, RECT rect, UINT flags) const {
    InflateRect(&rect, -kPadding, -kPadding);
    const std::string text = form.label + "\n" + form.title;
    return DrawTextA(dc, text.c_str(), -1, &rect, flags | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX) +
           2 * kPadding;
}

}  // namespace app
