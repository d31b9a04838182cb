// While it lives, every message box of this thread is passed to a listener and answered at once.
#pragma once

#include <functional>
#include <string>

#include "base/handles.h"

class MessageBoxWatcher {
public:
    // An answer that presses no button, and leaves the box to the keys.
    static constexpr int kLeaveOpen = 0;

    // The listener gets the text and answers the button to press; a box without that button is confirmed.
    explicit MessageBoxWatcher(std::function<int(const std::string& text)> listener);
    MessageBoxWatcher(const MessageBoxWatcher&) = delete;
    MessageBoxWatcher& operator=(const MessageBoxWatcher&) = delete;
    ~MessageBoxWatcher();

private:
    static LRESULT CALLBACK OnWindowEvent(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK AfterMessage(int code, WPARAM wParam, LPARAM lParam);
    void Answer(HWND dialog) const;

    std::function<int(const std::string&)> listener_;
    UniqueOf<HHOOK, UnhookWindowsHookEx> windowHook_;
    UniqueOf<HHOOK, UnhookWindowsHookEx> messageHook_;
};
