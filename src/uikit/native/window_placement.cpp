/*
 * Works out a window's top-left corner from a reference, the work area or a cascade point, then
 * moves the window without resizing or activating it.
 */
#include "uikit/native/window_placement.h"

#include <algorithm>

#include "uikit/native/window_utils.h"

namespace {

constexpr int kCascadeStep = 20;

// Where a window of that length starts along one axis.
LONG Centered(LONG center, LONG length, LONG areaStart, LONG areaEnd) {
    const LONG start = std::max(center - length / 2, 0L);
    // In an area from 0 to 1024, a length of 200 around 1000 starts at 900, would end at 1100 and
    // moves back to 824.
    return start + length > areaEnd ? std::max(areaEnd - length, areaStart) : start;
}

}  // namespace

void PlaceWindowNear(HWND reference, HWND window, const POINT* cascade) {
    RECT area{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    const RECT around = reference ? WindowRectOf(reference) : area;
    const RECT own = WindowRectOf(window);
    const POINT place =
        cascade ? POINT{cascade->x + kCascadeStep, cascade->y + kCascadeStep}
                : POINT{Centered((around.left + around.right) / 2, RectWidth(own), area.left, area.right),
                        Centered((around.top + around.bottom) / 2, RectHeight(own), area.top, area.bottom)};
    SetWindowPos(window, HWND_TOP, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
}

void CenterOnWorkArea(HWND window, const POINT* cascade) { PlaceWindowNear(nullptr, window, cascade); }
