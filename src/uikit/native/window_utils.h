// Rectangles, the window tree, and invalidating across it.
#pragma once

#include <optional>
#include <string>

#include "uikit/native/drawing.h"

inline int RectWidth(const RECT& rect) { return rect.right - rect.left; }
inline int RectHeight(const RECT& rect) { return rect.bottom - rect.top; }
inline bool RectEquals(const RECT& a, const RECT& b) { return EqualRect(&a, &b); }
// All zeros when they do not overlap.
RECT IntersectRects(const RECT& a, const RECT& b);
RECT MapRectBetweenWindows(HWND from, HWND to, RECT rect);

// Both are all zeros for what is no window.
RECT WindowRectOf(HWND window);
RECT ClientRectOf(HWND window);
// At most maxLength bytes.
std::string WindowTextOf(HWND window, int maxLength);
// What the window's styles and menu add to its client area.
std::optional<SIZE> GetFrameSize(HWND window);

// The window itself or its nearest ancestor with a title bar.
HWND FindCaptionedAncestor(HWND window);
// A window is not its own ancestor.
bool IsAncestorOf(HWND ancestor, HWND window);
HWND GetTopLevelWindow(HWND window);

void InvalidateWithChildren(HWND window, const RECT& rect, bool erase);
// Invalidates the margins of two rectangles; with deep, in the child windows too.
void InvalidateMarginStripes(HWND window, bool deep, const RECT& first, const RECT& second,
                             const Margins& margins);
