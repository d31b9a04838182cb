// Draws a page on a printer's or a window's device context.
#pragma once

#include "host/engine/page/page.h"

namespace engine {

struct DeviceMapping {
    Point pixelsPerMm;
    POINT paperCorner;  // in device pixels
};

// False when the device refused something.
bool PaintPage(HDC dc, const Page& page, const DeviceMapping& mapping);

// Fonts are made once and kept until this is called.
void ReleaseFonts();

}  // namespace engine
