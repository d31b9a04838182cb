/*
 * Renders a page once into memory and copies the result to a device context on demand. The
 * constructor paints the page on a bitmap up to four times as large each way, then averages each
 * square block into one entry of pixels_. Draw copies those without scaling, so another resolution
 * needs another PageImage.
 */
#include "host/engine/windows/page_image.h"

#include <algorithm>
#include <cmath>

#include "base/handles.h"
#include "host/engine/output/gdi_painter.h"

namespace engine {
namespace {

constexpr double kFinePixelsPerMm = 12;
constexpr int kGreatestFactor = 4;

// The negative height puts the top row first, and at 32 bits a pixel the rows have no padding, so
// row y starts at y times the width.
BITMAPINFO TopDownFormat(long width, long height) {
    return {{.biSize = sizeof(BITMAPINFOHEADER),
             .biWidth = width,
             .biHeight = -height,
             .biPlanes = 1,
             .biBitCount = 32}};
}

RGBQUAD Average(const RGBQUAD* corner, long rowLength, int side) {
    int blue = 0, green = 0, red = 0;
    for (int y = 0; y < side; ++y) {
        const RGBQUAD* row = corner + y * rowLength;
        for (const RGBQUAD* pixel = row; pixel < row + side; ++pixel) {
            blue += pixel->rgbBlue;
            green += pixel->rgbGreen;
            red += pixel->rgbRed;
        }
    }
    const auto mean = [side](int sum) { return static_cast<BYTE>(sum / (side * side)); };
    return {mean(blue), mean(green), mean(red)};
}

}  // namespace

PageImage::PageImage(const Page& page, double pixelsPerMm)
    : size_{std::lround(page.size.width * pixelsPerMm), std::lround(page.size.height * pixelsPerMm)} {
    // At 3.78 pixels per mm, 12 / 3.78 is cut to 3; at 15.1 it is cut to 0 and raised to 1.
    const int factor = std::clamp(static_cast<int>(kFinePixelsPerMm / pixelsPerMm), 1, kGreatestFactor);
    const SIZE fine{size_.cx * factor, size_.cy * factor};
    const BITMAPINFO format = TopDownFormat(fine.cx, fine.cy);
    void* bits = nullptr;
    const UniqueDC dc(CreateCompatibleDC(nullptr));
    const UniqueBitmap bitmap(
        CreateDIBSection(dc.get(), &format, DIB_RGB_COLORS, &bits, /*hSection=*/nullptr, /*offset=*/0));
    if (!dc || !bitmap) throw std::bad_alloc();

    const auto selection = SelectScoped(dc.get(), bitmap.get());
    // A new bitmap is all zeros, which is black, so the white paper must be painted first.
    PatBlt(dc.get(), 0, 0, fine.cx, fine.cy, WHITENESS);
    PaintPage(dc.get(), page, {{pixelsPerMm * factor, pixelsPerMm * factor}, /*paperCorner=*/{}});
    // GDI may hold drawing calls back in a batch; they must be finished before the bits are read
    // directly.
    GdiFlush();

    pixels_.reserve(size_.cx * size_.cy);
    for (long y = 0; y < fine.cy; y += factor) {
        const RGBQUAD* row = static_cast<const RGBQUAD*>(bits) + y * fine.cx;
        for (long x = 0; x < fine.cx; x += factor) pixels_.push_back(Average(row + x, fine.cx, factor));
    }
}

void PageImage::Draw(HDC dc, POINT corner) const {
    const BITMAPINFO format = TopDownFormat(size_.cx, size_.cy);
    SetDIBitsToDevice(dc, corner.x, corner.y, size_.cx, size_.cy, /*xSrc=*/0, /*ySrc=*/0, /*StartScan=*/0,
                      size_.cy, pixels_.data(), &format, DIB_RGB_COLORS);
}

}  // namespace engine
