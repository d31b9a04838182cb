// Keys and clicks, as the window messages that real ones would be. Posted input takes effect once the
// message loop runs.
#pragma once

#include <string>

#include "base/win32.h"

namespace app {

// "F5", "Enter", "Shift+Tab", "Alt+Right", "A" ... to the window with the focus. The modifiers stay down
// until ReleaseModifiers.
void PostKey(std::string name);
void ReleaseModifiers();

void PostClick(HWND window, POINT point);

// Replaces the text of the window with the focus, character by character.
void TypeOver(const std::wstring& text);

}  // namespace app
