// Whether controls on a tab page have to let the page's visual style show through.
#pragma once

#include "base/win32.h"

// Takes the current directory off the search path of the process and loads the theme library, once; it stays
// until this module is unloaded.
HMODULE LoadThemeLibrary();
bool IsThemedApplication();
// The suite's machine-wide setting.
bool IsTabThemeTransparent();
// Whether it is a label, check box, radio button or group box that lies within a tab control beside it.
bool LiesOnTabPage(HWND control);
bool HasWindowClass(HWND window, const char* className);
