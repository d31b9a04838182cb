// A bare top-level window, to hold controls or to be placed.
#pragma once

#include "base/handles.h"

inline UniqueWindow MakePlainWindow(int x = 0, int y = 0, int width = 400, int height = 100) {
    return UniqueWindow(CreateWindowA("static", "", WS_POPUP, x, y, width, height, /*hWndParent=*/nullptr,
                                      /*hMenu=*/nullptr, /*hInstance=*/nullptr, /*lpParam=*/nullptr));
}
