#include "host/kit/window/tool_bar_plate.h"

#include <commctrl.h>

#include <algorithm>

#include "base/guard.h"
#include "base/module.h"
#include "host/kit/subclass.h"

namespace kit {
namespace {

constexpr int kPadding = 2;

SIZE SizeOfButtons(HWND toolBar) {
    RECT last{};
    SendMessageW(toolBar, TB_GETITEMRECT, SendMessageW(toolBar, TB_BUTTONCOUNT, 0, 0) - 1,
                 reinterpret_cast<LPARAM>(&last));
    return {last.right, last.bottom};
}

}  // namespace

void ToolBarPlate::Create(HWND parent) {
    window_ =
        CreateWindowExW(0, WindowClass(L"KvKitPlate"), L"", WS_CHILD | WS_CLIPSIBLINGS, 0, 0, 0, 0, parent,
                        /*hMenu=*/nullptr, ModuleInstance(), /*lpParam=*/nullptr);
}

int ToolBarPlate::AddBand(HWND toolBar, const char*, int, int, int, HBITMAP, int, int, int) {
    return Add({toolBar, /*atRight=*/false});
}

int ToolBarPlate::AddRightBand(HWND toolBar, const char*, HBITMAP, int, int, int) {
    return Add({toolBar, /*atRight=*/true});
}

int ToolBarPlate::Add(Band band) {
    if (!window_ || !IsWindow(band.toolBar)) return 0;
    return Guard([&] {
        bands_.push_back(band);
        arranged_.reset();
        // The plate itself takes the height; the tool bar keeps the size it is given.
        SetWindowLongW(band.toolBar, GWL_STYLE, StyleOf(band.toolBar) | CCS_NOPARENTALIGN | WS_CLIPSIBLINGS);
        SetWindowPos(band.toolBar, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        Arrange();
        return 1;
    });
}

void ToolBarPlate::Show(bool shown) { shown_ = shown; }

// The left tool bars follow each other from the left and the right ones from the right. One that has no
// room beside those before it begins a row of its own below them, so that none is cut off a narrow window.
int ToolBarPlate::Arrange() {
    if (!window_) return 0;
    const bool shown = shown_ && !bands_.empty();
    const int width = ClientRect(GetParent(window_)).right;
    if (arranged_ == std::pair(width, shown)) return height_;
    arranged_ = {width, shown};
    LONG left = kPadding;
    LONG right = width - kPadding;
    LONG top = kPadding;
    LONG bottom = kPadding;
    for (const bool atRight : {false, true}) {
        for (const Band& band : bands_) {
            if (band.atRight != atRight) continue;
            const SIZE size = SizeOfButtons(band.toolBar);
            if (right - left < size.cx && bottom > top) {
                top = bottom;
                left = kPadding;
                right = width - kPadding;
            }
            const LONG x = atRight ? std::max(right -= size.cx, left) : std::exchange(left, left + size.cx);
            PlaceWindow(band.toolBar, {x, top, x + size.cx, top + size.cy});
            ShowWindow(band.toolBar, shown ? SW_SHOWNA : SW_HIDE);
            bottom = std::max(bottom, top + size.cy);
        }
    }
    const int height = shown ? bottom + kPadding : 0;
    PlaceWindow(window_, {0, 0, width, height});
    ShowWindow(window_, shown ? SW_SHOWNA : SW_HIDE);
    return height_ = height;
}

}  // namespace kit
