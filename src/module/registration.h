// The module's entries under HKEY_CLASSES_ROOT.
#pragma once

#include "base/win32.h"

// Writes all of them, or leaves none and answers SELFREG_E_CLASS.
HRESULT RegisterModule();

// S_FALSE when a deletion fails. Two entries share a key, so that is also the answer when all goes well;
// installers take it as success.
HRESULT UnregisterModule();
