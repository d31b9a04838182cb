// Keys as a keyboard gives them, through the system's input, and clicks as the window messages that real
// ones would be. Either takes effect once the message loop runs.
#pragma once

#include <string>

#include "base/win32.h"

namespace app {

// "F5", "Enter", "Shift+Tab", "Alt+Right", "A" ... to the window with the focus: the modifiers go down, the
// key goes down and up, and the modifiers come up again, so that F10 and Alt combinations arrive as system
// keys, the message loop translates them, and the modifiers are down for this key alone.
void SendKey(std::string name);

void PostClick(HWND window, POINT point);

// Replaces the text of the window with the focus, character by character.
void TypeOver(const std::wstring& text);

}  // namespace app
