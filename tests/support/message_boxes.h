// While it lives, every message box of this thread is noted and answered at once.
#pragma once

#include <string>
#include <vector>

#include "base/handles.h"

class MessageBoxes {
public:
    MessageBoxes();
    MessageBoxes(const MessageBoxes&) = delete;
    MessageBoxes& operator=(const MessageBoxes&) = delete;
    ~MessageBoxes();

    std::vector<std::string> texts;
    // A box without this button is confirmed.
    int answer = IDNO;

private:
    UniqueOf<HHOOK, UnhookWindowsHookEx> hook_;
};
