/*
 * Wraps Win32 calls for rectangles, window text and the window tree, returning values instead of
 * filling output parameters. Invalidation builds on these helpers: it maps an area into each
 * child, clips it there and recurses only where something remains.
 */
#include "uikit/native/window_utils.h"

#include "util/text/mbcs.h"

RECT IntersectRects(const RECT& a, const RECT& b) {
    RECT both;
    IntersectRect(&both, &a, &b);
    return both;
}

RECT MapRectBetweenWindows(HWND from, HWND to, RECT rect) {
    // Passing exactly two points makes Windows treat them as a rectangle and keep left and right
    // in order for mirrored windows.
    MapWindowPoints(from, to, reinterpret_cast<POINT*>(&rect), /*cPoints=*/2);
    return rect;
}

RECT WindowRectOf(HWND window) {
    RECT rect;
    return GetWindowRect(window, &rect) ? rect : RECT{};
}

RECT ClientRectOf(HWND window) {
    RECT rect;
    return GetClientRect(window, &rect) ? rect : RECT{};
}

std::string WindowTextOf(HWND window, int maxLength) {
    std::string text(GetWindowTextLengthA(window) + 1, '\0');
    // The length asked for beforehand may be too large, so the count really copied decides, which
    // also drops the terminator.
    text.resize(GetWindowTextA(window, text.data(), text.size()));
    return CutMbcs(text, maxLength);
}

std::optional<SIZE> GetFrameSize(HWND window) {
    if (!IsWindow(window)) return std::nullopt;
    const DWORD style = GetWindowLongA(window, GWL_STYLE);
    // For a child window GetMenu answers its identifier.
    const bool hasMenu = !(style & WS_CHILD) && GetMenu(window);
    // Starting from an empty client area leaves just the frame: -8 to 8 means 16 more in width.
    RECT frame{};
    AdjustWindowRectEx(&frame, style, hasMenu, GetWindowLongA(window, GWL_EXSTYLE));
    return SIZE{RectWidth(frame), RectHeight(frame)};
}

HWND FindCaptionedAncestor(HWND window) {
    // WS_CAPTION consists of two bits, one of them WS_BORDER, so a mere non-zero test would accept
    // a window with only a border.
    while (window && (GetWindowLongA(window, GWL_STYLE) & WS_CAPTION) != WS_CAPTION)
        window = GetParent(window);
    return window;
}

bool IsAncestorOf(HWND ancestor, HWND window) {
    // For an owned popup GetParent answers the owner, so owners count as ancestors.
    while (window && (window = GetParent(window))) {
        if (window == ancestor) return true;
    }
    return false;
}

HWND GetTopLevelWindow(HWND window) { return IsWindow(window) ? GetAncestor(window, GA_ROOTOWNER) : nullptr; }

void InvalidateWithChildren(HWND window, const RECT& rect, bool erase) {
    InvalidateRect(window, &rect, erase);
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        // With a child at 60, the span 0 to 100 becomes -60 to 40 and is clipped to 0 to 40.
        const RECT part = IntersectRects(MapRectBetweenWindows(window, child, rect), ClientRectOf(child));
        if (!IsRectEmpty(&part)) InvalidateWithChildren(child, part, erase);
    }
}

void InvalidateMarginStripes(HWND window, bool deep, const RECT& first, const RECT& second,
                             const Margins& margins) {
    const auto invalidate = [&](int margin, const RECT& stripe) {
        if (margin == 0) return;
        if (deep) {
            InvalidateWithChildren(window, stripe, /*erase=*/true);
        } else {
            InvalidateRect(window, &stripe, /*bErase=*/TRUE);
        }
    };
    for (const auto& [left, top, right, bottom] : {first, second}) {
        invalidate(margins.left, {left, top, left + margins.left, bottom});
        invalidate(margins.right, {right - margins.right, top, right, bottom});
        invalidate(margins.top, {left, top, right, top + margins.top});
        invalidate(margins.bottom, {left, bottom - margins.bottom, right, bottom});
        // Equal rectangles have the same stripes, so a second round would add nothing.
        if (RectEquals(first, second)) break;
    }
}
