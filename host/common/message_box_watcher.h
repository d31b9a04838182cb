// While it lives, every message box of this thread is passed to a listener and answered at once.
#pragma once

#include <functional>
#include <string>

#include "base/handles.h"

class MessageBoxWatcher {
public:
    // An answer that presses no button, and leaves the box to the keys.
    static constexpr int kLeaveOpen = 0;

    using Listener = std::function<int(const std::string& text, const std::string& title)>;

    // The listener gets the text and the title and answers the button to press; a box without that button
    // is confirmed.
    explicit MessageBoxWatcher(Listener listener);
    MessageBoxWatcher(const MessageBoxWatcher&) = delete;
    MessageBoxWatcher& operator=(const MessageBoxWatcher&) = delete;
    ~MessageBoxWatcher();

private:
    static LRESULT CALLBACK OnWindowEvent(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK AfterMessage(int code, WPARAM wParam, LPARAM lParam);
    void Answer(HWND dialog) const;

    Listener listener_;
    UniqueOf<HHOOK, UnhookWindowsHookEx> windowHook_;
    UniqueOf<HHOOK, UnhookWindowsHookEx> messageHook_;
};
