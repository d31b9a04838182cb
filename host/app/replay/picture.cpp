/*
 * Lets the window and its children finish their painting, copies the client area from the screen
 * into a 32-bit bitmap, and returns the file header, the info header and the pixels joined in that
 * order.
 */
#include "host/app/replay/picture.h"

#include "base/handles.h"
#include "host/app/replay/step_words.h"

namespace app {

std::string PictureOf(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    RECT client;
    GetClientRect(window, &client);
    // A positive height stores the rows bottom up, as a BMP file usually has them, and 32 bits a
    // pixel need no padding at the end of a row.
    const BITMAPINFO info{{.biSize = sizeof(BITMAPINFOHEADER),
                           .biWidth = client.right,
                           .biHeight = client.bottom,
                           .biPlanes = 1,
                           .biBitCount = 32}};
    char* pixels = nullptr;
    const UniqueBitmap bitmap(
        CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&pixels), nullptr, 0));
    if (!bitmap) throw StepError("the window has no picture");

    const UniqueDC memory(CreateCompatibleDC(nullptr));
    const auto selected = SelectScoped(memory.get(), bitmap.get());
    // The window's own device context would leave out its children.
    const HDC screen = GetDCEx(window, nullptr, DCX_CACHE);
    BitBlt(memory.get(), 0, 0, client.right, client.bottom, screen, 0, 0, SRCCOPY);
    ReleaseDC(window, screen);
    // GDI may still hold the copy in its batch, and the pixels are read directly below.
    GdiFlush();

    constexpr WORD kSignature = 'B' | 'M' << 8;
    constexpr DWORD kHeaderSize = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    // A client area of 10 by 10 gives 400 bytes of pixels, and a file of 454 with its 54 bytes of
    // headers.
    const DWORD pixelSize = client.right * client.bottom * sizeof(RGBQUAD);
    const BITMAPFILEHEADER header{
        .bfType = kSignature, .bfSize = kHeaderSize + pixelSize, .bfOffBits = kHeaderSize};
    return std::string(reinterpret_cast<const char*>(&header), sizeof header)
        .append(reinterpret_cast<const char*>(&info.bmiHeader), sizeof info.bmiHeader)
        .append(pixels, pixelSize);
}

}  // namespace app
