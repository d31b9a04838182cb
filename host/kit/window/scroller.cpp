#include "host/kit/window/scroller.h"

#include <algorithm>
#include <utility>

#include "host/kit/subclass.h"

namespace kit {
namespace {

constexpr int kLine = 24;
constexpr int kLinesPerNotch = 3;
constexpr int kRevealMargin = 8;

// A stretch is seen well whole, or from its start in the first half of the view.
bool SeenWell(LONG start, LONG end, LONG view) { return start >= 0 && (end <= view || start <= view / 2); }

// The origin at which a stretch is seen well. Where the content's own start can stay in sight with it, as the
// captions of its rows, it does; else the view moves as little as it must, and of a stretch too long for it
// shows the start.
LONG OriginShowing(LONG origin, LONG start, LONG end, LONG view) {
    if (SeenWell(start, end, view)) return origin;
    if (SeenWell(origin + start, origin + end, view)) return 0;
    if (start < 0) return origin + start - kRevealMargin;
    return origin + std::min(end + kRevealMargin - view, start);
}

}  // namespace

void Scroller::Fit(HWND window, SIZE content) {
    window_ = window;
    content_ = content;
    const RECT room = ScreenRect(window);
    const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
    const int barHeight = GetSystemMetrics(SM_CYHSCROLL);
    const bool horizontal = content.cx > Width(room) - (content.cy > Height(room) ? barWidth : 0);
    const bool vertical = content.cy > Height(room) - (horizontal ? barHeight : 0);
    view_ = {std::max(Width(room) - (vertical ? barWidth : 0), 1),
             std::max(Height(room) - (horizontal ? barHeight : 0), 1)};
    origin_ = Clamped(origin_);
    // Each setting redraws the window's frame, with its themed bars.
    const auto setBar = [this, window](int bar, LONG total, LONG view, LONG position) {
        const SCROLLINFO info{sizeof info, SIF_ALL, 0, std::max<int>(total - 1, 0), static_cast<UINT>(view),
                              position};
        SCROLLINFO& last = bars_[bar == SB_VERT];
        if (last.cbSize && last.nMax == info.nMax && last.nPage == info.nPage && last.nPos == info.nPos)
            return;
        last = info;
        SetScrollInfo(window, bar, &info, /*redraw=*/IsWindowVisible(window));
    };
    setBar(SB_HORZ, content.cx, view_.cx, origin_.x);
    setBar(SB_VERT, content.cy, view_.cy, origin_.y);
}

POINT Scroller::Clamped(POINT origin) const {
    return {std::max(std::min(origin.x, content_.cx - view_.cx), 0L),
            std::max(std::min(origin.y, content_.cy - view_.cy), 0L)};
}

void Scroller::ScrollTo(POINT origin) {
    const POINT before = std::exchange(origin_, Clamped(origin));
    if (before.x == origin_.x && before.y == origin_.y) return;
    bars_[0].nPos = origin_.x;
    bars_[1].nPos = origin_.y;
    SetScrollPos(window_, SB_HORZ, origin_.x, /*bRedraw=*/TRUE);
    SetScrollPos(window_, SB_VERT, origin_.y, /*bRedraw=*/TRUE);
    ScrollWindowEx(window_, before.x - origin_.x, before.y - origin_.y, /*prcScroll=*/nullptr,
                   /*prcClip=*/nullptr, /*hrgnUpdate=*/nullptr, /*prcUpdate=*/nullptr,
                   SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
}

void Scroller::OnScroll(int bar, int request) {
    SCROLLINFO info{sizeof info, SIF_ALL};
    GetScrollInfo(window_, bar, &info);
    POINT origin = origin_;
    LONG& position = bar == SB_HORZ ? origin.x : origin.y;
    switch (request) {
        case SB_LINEUP: position -= kLine; break;
        case SB_LINEDOWN: position += kLine; break;
        case SB_PAGEUP: position -= info.nPage; break;
        case SB_PAGEDOWN: position += info.nPage; break;
        case SB_TOP: position = 0; break;
        case SB_BOTTOM: position = info.nMax; break;
        case SB_THUMBTRACK: position = info.nTrackPos; break;
    }
    ScrollTo(origin);
}

void Scroller::OnWheel(int delta) {
    ScrollTo({origin_.x, origin_.y - MulDiv(delta, kLine * kLinesPerNotch, WHEEL_DELTA)});
}

void Scroller::Reveal(const RECT& rect) {
    ScrollTo({OriginShowing(origin_.x, rect.left, rect.right, view_.cx),
              OriginShowing(origin_.y, rect.top, rect.bottom, view_.cy)});
}

}  // namespace kit
