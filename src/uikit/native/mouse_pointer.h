// Shows the wait cursor for as long as it lives.
#pragma once

#include "base/win32.h"

class NPMousePointer {
public:
    NPMousePointer() : previous_(SetCursor(LoadCursor(/*hInstance=*/nullptr, IDC_WAIT))) {}
    NPMousePointer(const NPMousePointer&) = delete;
    NPMousePointer& operator=(const NPMousePointer&) = delete;
    ~NPMousePointer() {
        if (previous_) SetCursor(previous_);
    }

private:
    HCURSOR previous_;
};
