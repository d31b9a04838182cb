// Where a new top-level window goes.
#pragma once

#include "base/win32.h"

// Centres the window over the reference, or in the work area for null, and keeps it within the work area.
// With a cascade point it goes a step to the right of and below that point instead.
void PlaceWindowNear(HWND reference, HWND window, const POINT* cascade = nullptr);
void CenterOnWorkArea(HWND window, const POINT* cascade = nullptr);
