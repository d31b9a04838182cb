// The one way in to the Windows and COM headers, so that every file sees the same macros.
#pragma once

#include <windows.h>

#include <ole2.h>
