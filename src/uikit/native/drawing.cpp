/*
 * Paints through GDI into device contexts that the caller supplies, and builds greyed bitmaps off
 * screen. Greying fills a new bitmap with the button face colour, then stamps a relief through a
 * one-bit mask of the source's foreground. The relief puts back the colours it changes in both
 * contexts, whereas a solid fill leaves its colour behind as the background colour.
 */
#include "uikit/native/drawing.h"

#include <string_view>

#include "uikit/native/window_utils.h"

void FillSolidRect(HDC dc, const RECT& rect, COLORREF color) {
    SetBkColor(dc, color);
    // With no text, the opaque option alone fills the rectangle in the background colour, so no
    // brush is needed.
    ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &rect, /*lpString=*/nullptr, 0, /*lpDx=*/nullptr);
}

RECT DrawFramedArea(HDC dc, const RECT& rect, BackgroundColors colors, const Margins& margins,
                    bool drawEdge) {
    if (!IsRectEmpty(&rect)) FillSolidRect(dc, rect, colors.frame);
    RECT inner{rect.left + margins.left, rect.top + margins.top, rect.right - margins.right,
               rect.bottom - margins.bottom};
    // Margins of 6 on both sides of 0 to 10 give 6 to 4, which counts as empty and is returned as
    // it stands.
    if (IsRectEmpty(&inner)) return inner;
    FillSolidRect(dc, inner, colors.fill);
    if (drawEdge) DrawEdge(dc, &inner, EDGE_RAISED, BF_RECT);
    return inner;
}

bool DrawEmbossed(HDC target, const RECT& targetRect, HDC source, const RECT& sourceRect,
                  COLORREF transparent) {
    constexpr COLORREF kWhite = RGB(255, 255, 255), kYellow = RGB(255, 255, 0);
    // Paints the brush where the mask is black, and leaves the rest.
    constexpr DWORD kBrushThroughMask = 0xB8074A;
    const int width = RectWidth(sourceRect), height = RectHeight(sourceRect);
    const UniqueDC mask(CreateCompatibleDC(target));
    const UniqueBitmap maskBits(CreateBitmap(width, height, /*nPlanes=*/1, /*nBitCount=*/1, nullptr));
    if (!mask || !maskBits) return false;
    const auto selected = SelectScoped(mask.get(), maskBits.get());

    if (transparent == kNoColor) transparent = GetPixel(source, 0, 0);
    const COLORREF sourceBack = GetBkColor(source);
    PatBlt(mask.get(), 0, 0, width, height, BLACKNESS);
    // Copying colour to one bit turns pixels of the source's background colour white and the
    // others black. The passes are ORed together, so the mask must start black and stays black
    // only where none of the three colours matched.
    for (const COLORREF background : {transparent, kWhite, kYellow}) {
        SetBkColor(source, background);
        BitBlt(mask.get(), 0, 0, width, height, source, sourceRect.left, sourceRect.top, SRCPAINT);
    }
    SetBkColor(source, sourceBack);

    // The mask's black bits take the text colour and its white bits the background colour, and the
    // raster operation needs them pure.
    const COLORREF back = SetBkColor(target, kWhite), text = SetTextColor(target, RGB(0, 0, 0));
    // The highlight goes first, one pixel right and down, so that the shadow covers it where they
    // overlap.
    for (const auto& [offset, color] : {std::pair(1, COLOR_BTNHIGHLIGHT), std::pair(0, COLOR_BTNSHADOW)}) {
        const auto brush = SelectScoped(target, GetSysColorBrush(color));
        StretchBlt(target, targetRect.left + offset, targetRect.top + offset, RectWidth(targetRect),
                   RectHeight(targetRect), mask.get(), 0, 0, width, height, kBrushThroughMask);
    }
    SetBkColor(target, back);
    SetTextColor(target, text);
    return true;
}

UniqueBitmap MakeDisabledBitmap(HBITMAP bitmap, COLORREF transparent) {
    if (!bitmap) return nullptr;
    const SIZE size = GetBitmapSize(bitmap);
    const RECT all{0, 0, size.cx, size.cy};
    const WindowDC screen(nullptr);
    // Made from the screen, because a fresh memory context holds a one-bit bitmap and would yield
    // a monochrome one.
    UniqueBitmap disabled(CreateCompatibleBitmap(screen, size.cx, size.cy));
    const UniqueDC source(CreateCompatibleDC(screen)), target(CreateCompatibleDC(screen));
    const auto sourceSelected = SelectScoped(source.get(), bitmap);
    const auto targetSelected = SelectScoped(target.get(), disabled.get());
    FillSolidRect(target.get(), all, GetSysColor(COLOR_BTNFACE));
    DrawEmbossed(target.get(), all, source.get(), all, transparent);
    return disabled;
}

SIZE GetBitmapSize(HBITMAP bitmap) {
    BITMAP info{};
    GetObjectA(bitmap, sizeof info, &info);
    return {info.bmWidth, info.bmHeight};
}

int AverageCharWidth(HDC dc) {
    constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE extent{};
    GetTextExtentPoint32A(dc, kLetters.data(), kLetters.size(), &extent);
    // Rounds the mean of 52 letters: a width of 390 gives 15, then 16 / 2 = 8 for 7.5.
    return (extent.cx / 26 + 1) / 2;
}

SIZE GetDialogBaseUnits(HWND window) {
    const WindowDC dc(window);
    const auto font = reinterpret_cast<HGDIOBJ>(SendMessageA(window, WM_GETFONT, 0, 0));
    // A null answer to WM_GETFONT means the system font.
    const auto selected = SelectScoped(dc, font ? font : GetStockObject(SYSTEM_FONT));
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    return {AverageCharWidth(dc), metrics.tmHeight + metrics.tmExternalLeading};
}
