// What a native control does with the input method while it has the focus.
#pragma once

#include <optional>

#include "base/win32.h"

#include <imm.h>

enum class ImeMode : int {
    Keep = 0,
    Hiragana = 1,
    Katakana = 2,
    FullAlphanumeric = 3,
    HalfKatakana = 4,
    HalfAlphanumeric = 5,
    Closed = 6,
    Disabled = 7,  // closed, and cannot be opened
};

class ImeState {
public:
    void OnSetFocus(HWND window);
    void OnKillFocus(HWND window);

    // Without it the control has no input method at all.
    bool controlled = false;
    ImeMode mode = ImeMode::Closed;
    bool applyOnFocus = true;
    bool restoreOnLeave = false;

private:
    struct Status {
        DWORD conversion;
        DWORD sentence;
        bool open;
    };

    std::optional<Status> saved_;
    HIMC detached_{};
};
