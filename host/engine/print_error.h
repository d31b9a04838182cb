// Why a page cannot be printed or previewed, in words for the user.
#pragma once

#include <stdexcept>

#include "base/win32.h"

namespace engine {

class PrintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    void Show(HWND owner) const { MessageBoxA(owner, what(), "印刷", MB_OK | MB_ICONERROR); }
};

}  // namespace engine
