// What a DLL knows of itself: its instance handle, and the count of things that keep it loaded.
#pragma once

#include "base/win32.h"

// The binary that this code is linked into.
HINSTANCE ModuleInstance();

void LockModule();
void UnlockModule();
long ModuleLockCount();
