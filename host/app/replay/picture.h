#pragma once

#include <string>

#include "base/win32.h"

namespace app {

// What the window's client area shows, as the bytes of a BMP file.
std::string PictureOf(HWND window);

}  // namespace app
