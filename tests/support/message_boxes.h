// While it lives, every message box of this thread is noted and answered at once.
#pragma once

#include <string>
#include <vector>

#include "host/common/message_box_watcher.h"

class MessageBoxes {
public:
    std::vector<std::string> texts;
    // Of the same boxes.
    std::vector<std::string> titles;
    // A box without this button is confirmed.
    int answer = IDNO;

private:
    MessageBoxWatcher watcher_{[this](const std::string& text, const std::string& title) {
        texts.push_back(text);
        titles.push_back(title);
        return answer;
    }};
};
