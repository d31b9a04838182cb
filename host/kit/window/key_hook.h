// Shows a window the keys that are meant for it or its children, whichever loop takes them from the queue.
#pragma once

#include <functional>

#include "base/win32.h"

namespace kit {

class KeyHook {
public:
    // The handler answers true for a key that nobody else is to see.
    KeyHook(HWND window, std::function<bool(const MSG&)> handler);
    KeyHook(const KeyHook&) = delete;
    KeyHook& operator=(const KeyHook&) = delete;
    ~KeyHook();

private:
    static LRESULT CALLBACK Procedure(int code, WPARAM removal, LPARAM message);
    static bool Offer(const MSG& message);

    HWND window_;
    std::function<bool(const MSG&)> handler_;
};

}  // namespace kit
