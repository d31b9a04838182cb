// Two pictures of the same window compared, as the bytes of BMP files that the host writes.
#pragma once

#include <string>
#include <vector>

#include "base/win32.h"

// The rows, from the top, in which they differ: "rows 770 to 895"; empty when none do.
std::string RowsThatDiffer(const std::string& picture, const std::string& other);

// What a device context shows in a rectangle, as 32-bit pixels, a row after the other from the top.
std::vector<DWORD> PixelsOf(HDC source, const RECT& rect);
