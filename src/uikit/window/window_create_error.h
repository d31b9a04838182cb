// The box that tells the user why a window did not open.
#pragma once

#include <string>

enum class WindowCreateError : int {
    KitObject = 1,
    InitializeInner = 2,
    PreInitRect = 3,
    Initialize = 4,
    FinalInitRect = 5,
    Window = 6,
};

// Without a caption the box takes that of the active top-level window.
void ShowWindowCreateError(std::string caption, WindowCreateError error);
