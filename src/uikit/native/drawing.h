// Small drawing operations: filled and framed areas, greyed images, the size of a font's characters.
#pragma once

#include "base/handles.h"

inline constexpr COLORREF kNoColor = CLR_INVALID;

struct Margins {
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
};

struct BackgroundColors {
    COLORREF fill;
    COLORREF frame;
};

void FillSolidRect(HDC dc, const RECT& rect, COLORREF color);
// Paints the frame and the area inside its margins, and answers that area.
RECT DrawFramedArea(HDC dc, const RECT& rect, BackgroundColors colors, const Margins& margins, bool drawEdge);

// Draws a part of the source as a relief. White, yellow and the transparent colour are background; for
// kNoColor that is the colour of the source's first pixel.
bool DrawEmbossed(HDC target, const RECT& targetRect, HDC source, const RECT& sourceRect,
                  COLORREF transparent);
UniqueBitmap MakeDisabledBitmap(HBITMAP bitmap, COLORREF transparent);
// 0 by 0 for null.
SIZE GetBitmapSize(HBITMAP bitmap);

int AverageCharWidth(HDC dc);
// Of the window's own font.
SIZE GetDialogBaseUnits(HWND window);
