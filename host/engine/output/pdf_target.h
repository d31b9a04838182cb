// Where a PDF goes.
#pragma once

#include <string>

#include "base/win32.h"

namespace engine {

// Asks the user, or a replay in the user's place; empty when the choice was cancelled.
std::wstring ChoosePdfFile(HWND owner, const std::string& documentName);

}  // namespace engine
