/*
 * Answers the message boxes of one thread through two hooks that work in turn. The CBT hook sees a
 * dialog being created and sets the second hook, which waits until WM_INITDIALOG has been handled,
 * removes itself and hands the dialog to Answer. Both procedures reach the object through one
 * global pointer, so one watcher at a time can be served.
 */
#include "host/common/message_box_watcher.h"

#include "base/guard.h"

namespace {

// A hook procedure has no other way to its object.
MessageBoxWatcher* watcher = nullptr;

}  // namespace

MessageBoxWatcher::MessageBoxWatcher(Listener listener)
    : listener_(std::move(listener)),
      windowHook_(SetWindowsHookExW(WH_CBT, OnWindowEvent, /*hmod=*/nullptr, GetCurrentThreadId())) {
    watcher = this;
}

MessageBoxWatcher::~MessageBoxWatcher() { watcher = nullptr; }

// A hook on every message slows all windows down, so it is set only while a dialog is being made.
LRESULT CALLBACK MessageBoxWatcher::OnWindowEvent(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND &&
        GetClassWord(reinterpret_cast<HWND>(wParam), GCW_ATOM) == LOWORD(WC_DIALOG)) {
        watcher->messageHook_.reset(
            SetWindowsHookExW(WH_CALLWNDPROCRET, AfterMessage, /*hmod=*/nullptr, GetCurrentThreadId()));
    }
    return CallNextHookEx(/*hhk=*/nullptr, code, wParam, lParam);
}

LRESULT CALLBACK MessageBoxWatcher::AfterMessage(int code, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = CallNextHookEx(/*hhk=*/nullptr, code, wParam, lParam);
    const auto& sent = *reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && sent.message == WM_INITDIALOG) {
        // Removed before the listener runs, so that messages sent meanwhile do not pass through
        // this hook.
        watcher->messageHook_.reset();
        Guard([&] { watcher->Answer(sent.hwnd); });
    }
    return result;
}

void MessageBoxWatcher::Answer(HWND dialog) const {
    constexpr int kTextControl = 0xFFFF;
    char text[2048];
    char title[512];
    // A message box keeps its text in this control; a dialog without it is of another kind and
    // stays untouched.
    if (!GetDlgItem(dialog, kTextControl)) return;
    GetDlgItemTextA(dialog, kTextControl, text, sizeof text);
    GetWindowTextA(dialog, title, sizeof title);
    const int answer = listener_(text, title);
    if (answer == kLeaveOpen) return;
    const HWND button = GetDlgItem(dialog, answer);
    const bool offered = button && (GetWindowLongA(button, GWL_STYLE) & WS_VISIBLE);
    // Posted, so that the box handles it in its own message loop once it is set up. IDNO for a box
    // that shows only OK becomes IDOK.
    PostMessageA(dialog, WM_COMMAND, offered ? answer : IDOK, 0);
}
