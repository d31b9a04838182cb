// Runs actions one at a time, each when the windows have dealt with all that the last one posted or
// pressed and have painted what it changed. It works through messages, so it goes on inside the loop of a
// modal dialog. Keys that no window takes for as long as the input patience end the replay as a failure.
#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "base/handles.h"

namespace app {

class Frame;

class Player {
public:
    using Action = std::function<void()>;
    // In milliseconds. Any window that reads its keys takes them at once, and a loop that takes only what is
    // posted, as that of a call to another process does, returns within seconds even under an emulator. It is
    // well below the time that the tests give a replay.
    static constexpr DWORD kInputPatience = 5 * 60 * 1000;

    // Idle runs whenever no action is waiting, until Stop.
    Player(Frame& frame, Action idle, std::function<void(const std::string& reason)> onError,
           DWORD inputPatience = kInputPatience);

    void Then(Action action) { actions_.push_back(std::move(action)); }
    // Cancels the open dialogs, closes the frame and so ends its message loop.
    void Stop();

    // The modal dialog that takes the input; null when there is none.
    HWND Dialog() const;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Tick();
    void PostTick();
    void AwaitInput();
    static LRESULT CALLBACK OnMessageTaken(int code, WPARAM wParam, LPARAM lParam);
    bool IsWorking() const;
    void Unwind();

    Frame& frame_;
    Action idle_;
    std::function<void(const std::string&)> onError_;
    std::deque<Action> actions_;
    UniqueWindow window_;
    UniqueOf<HHOOK, UnhookWindowsHookEx> inputHook_;
    int paintRounds_ = 0;
    DWORD inputPatience_;
    // Since when the keys of the last action have waited.
    std::optional<ULONGLONG> inputSince_;
    // Once they have waited too long, the player no longer waits for keys.
    bool inputHeld_ = false;
};

}  // namespace app
