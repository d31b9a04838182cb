#include "host/app/replay/player.h"

#include <set>
#include <vector>

#include "host/app/frame/frame.h"
#include "host/common/frame_protocol.h"

namespace app {
namespace {

constexpr UINT kTickMessage = WM_APP;
constexpr UINT_PTR kWaitTimer = 1;
// A window that asks to be painted again each time it is painted does not hold up the replay for ever.
constexpr int kMostPaintRounds = 50;

// A hook procedure has no other way to its object.
Player* waitingPlayer = nullptr;

bool IsModalDialog(HWND window) {
    if (const auto driver = DriverOf(window)) return driver->IsModal();
    return GetClassWord(window, GCW_ATOM) == LOWORD(WC_DIALOG) &&
           !IsWindowEnabled(GetWindow(window, GW_OWNER));
}

BOOL CALLBACK FindDialog(HWND window, LPARAM found) {
    if (!IsWindowVisible(window) || !IsWindowEnabled(window) || !IsModalDialog(window)) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

BOOL CALLBACK AddWindow(HWND window, LPARAM windows) {
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

BOOL CALLBACK AddWindowAndDescendants(HWND window, LPARAM windows) {
    AddWindow(window, windows);
    EnumChildWindows(window, AddWindow, windows);
    return TRUE;
}

// A window that is invalid again as soon as it has painted stands before all the others in the queue, so
// once one does, each other window is asked in turn, parents before children.
void PaintEachWindowBut(const std::set<HWND>& painted) {
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), AddWindowAndDescendants, reinterpret_cast<LPARAM>(&windows));
    for (const HWND window : windows) {
        if (!painted.contains(window)) RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_NOCHILDREN);
    }
}

// The message loop paints only once nothing is posted, and the tick is always posted: so the windows
// paint here, as they would before a person's next key. Each window paints at most once a round. The queue
// hands out WM_PAINT for one waiting window at a time, which costs nothing for the windows that do not wait.
// True when any waited.
bool PaintWaitingWindows() {
    std::set<HWND> painted;
    // WM_PAINT stays in the queue until the window is valid.
    for (MSG message; PeekMessageW(&message, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE);) {
        if (!painted.insert(message.hwnd).second) {
            PaintEachWindowBut(painted);
            break;
        }
        DispatchMessageW(&message);
    }
    return !painted.empty();
}

}  // namespace

Player::Player(Frame& frame, Action idle, std::function<void(const std::string&)> onError,
               DWORD inputPatience)
    : frame_(frame), idle_(std::move(idle)), onError_(std::move(onError)), inputPatience_(inputPatience) {
    const WNDCLASSA playerClass{.lpfnWndProc = WindowProc, .lpszClassName = "KvHostPlayer"};
    RegisterClassA(&playerClass);
    window_.reset(
        CreateWindowA(playerClass.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
    SetWindowLongPtrA(window_.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    PostTick();
}

LRESULT CALLBACK Player::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kTickMessage && message != WM_TIMER)
        return DefWindowProcA(window, message, wParam, lParam);
    KillTimer(window, kWaitTimer);
    reinterpret_cast<Player*>(GetWindowLongPtrA(window, GWLP_USERDATA))->Tick();
    return 0;
}

void Player::PostTick() { PostMessageA(window_.get(), kTickMessage, 0, 0); }

// Keys and clicks are taken only after every posted message, a tick among them, so the next tick is
// posted as the last of them is taken, by whatever loop runs then. The timer stands by in case a window
// never takes its input: it ticks only once nothing else is waiting.
void Player::AwaitInput() {
    SetTimer(window_.get(), kWaitTimer, USER_TIMER_MINIMUM, /*lpTimerFunc=*/nullptr);
    waitingPlayer = this;
    inputHook_.reset(
        SetWindowsHookExW(WH_GETMESSAGE, OnMessageTaken, /*hmod=*/nullptr, GetCurrentThreadId()));
}

LRESULT CALLBACK Player::OnMessageTaken(int code, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = CallNextHookEx(/*hhk=*/nullptr, code, wParam, lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && waitingPlayer && !HIWORD(GetQueueStatus(QS_INPUT))) {
        waitingPlayer->inputHook_.reset();
        waitingPlayer->PostTick();
        waitingPlayer = nullptr;
    }
    return result;
}

void Player::Tick() {
    inputHook_.reset();
    waitingPlayer = nullptr;
    if (HIWORD(GetQueueStatus(QS_POSTMESSAGE))) return PostTick();
    if (HIWORD(GetQueueStatus(QS_INPUT)) && !inputHeld_) {
        const ULONGLONG now = GetTickCount64();
        if (!inputSince_) inputSince_ = now;
        if (now - *inputSince_ < inputPatience_) return AwaitInput();
        // The keys stay where they are, and the replay ends without them.
        inputHeld_ = true;
        onError_("no window took the keys that this step pressed");
        Stop();
    }
    inputSince_.reset();
    // A print run empties the queue between its steps, and would never get past a posted tick.
    if (IsWorking()) {
        SetTimer(window_.get(), kWaitTimer, USER_TIMER_MINIMUM, /*lpTimerFunc=*/nullptr);
        return;
    }
    // Painting may post more, which is dealt with before the windows are looked at again.
    if (paintRounds_ < kMostPaintRounds && PaintWaitingWindows()) {
        ++paintRounds_;
        return PostTick();
    }
    paintRounds_ = 0;
    Action action = idle_;
    if (!actions_.empty()) {
        action = std::move(actions_.front());
        actions_.pop_front();
    }
    try {
        action();
    } catch (const std::exception& error) {
        onError_(error.what());
        Stop();
    }
    PostTick();
}

// A form is disabled for as long as one of its commands runs.
bool Player::IsWorking() const {
    const HWND form = frame_.ActiveChild();
    return form && !IsWindowEnabled(form) && !Dialog();
}

HWND Player::Dialog() const {
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&dialog));
    return dialog;
}

void Player::Stop() {
    actions_.clear();
    idle_ = [this] { Unwind(); };
}

void Player::Unwind() {
    if (const HWND dialog = Dialog()) {
        PostMessageA(dialog, WM_CLOSE, 0, 0);
    } else {
        frame_.Close();
    }
}

}  // namespace app
