#include "host/common/message_box_watcher.h"

#include "base/guard.h"

namespace {

// A hook procedure has no other way to its object.
const MessageBoxWatcher* watcher = nullptr;

}  // namespace

MessageBoxWatcher::MessageBoxWatcher(std::function<int(const std::string&)> listener)
    : listener_(std::move(listener)),
      hook_(SetWindowsHookExW(WH_CALLWNDPROCRET, AfterMessage, /*hmod=*/nullptr, GetCurrentThreadId())) {
    watcher = this;
}

MessageBoxWatcher::~MessageBoxWatcher() { watcher = nullptr; }

LRESULT CALLBACK MessageBoxWatcher::AfterMessage(int code, WPARAM wParam, LPARAM lParam) {
    const auto& sent = *reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && sent.message == WM_INITDIALOG) Guard([&] { watcher->Answer(sent.hwnd); });
    return CallNextHookEx(/*hhk=*/nullptr, code, wParam, lParam);
}

void MessageBoxWatcher::Answer(HWND dialog) const {
    constexpr int kTextControl = 0xFFFF;
    char text[2048];
    if (!GetDlgItem(dialog, kTextControl)) return;
    GetDlgItemTextA(dialog, kTextControl, text, sizeof text);
    const int answer = listener_(text);
    const HWND button = GetDlgItem(dialog, answer);
    const bool offered = button && (GetWindowLongA(button, GWL_STYLE) & WS_VISIBLE);
    PostMessageA(dialog, WM_COMMAND, offered ? answer : IDOK, 0);
}
