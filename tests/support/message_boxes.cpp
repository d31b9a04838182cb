/*
 * Hooks the windows of the current thread, notes the text of each message box as it opens and
 * presses a button in it. The hook procedure has no context argument, so it finds the living
 * object through a file-wide pointer.
 */
#include "tests/support/message_boxes.h"

namespace {

constexpr int kTextControl = 0xFFFF;

MessageBoxes* active = nullptr;

LRESULT CALLBACK AfterMessage(int code, WPARAM wParam, LPARAM lParam) {
    const auto& sent = *reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    char text[1024];
    if (code == HC_ACTION && sent.message == WM_INITDIALOG &&
        GetDlgItemTextA(sent.hwnd, kTextControl, text, sizeof text) > 0) {
        active->texts.emplace_back(text);
        const HWND button = GetDlgItem(sent.hwnd, active->answer);
        const bool offered = button && (GetWindowLongA(button, GWL_STYLE) & WS_VISIBLE);
        // Posted rather than sent, so that the box takes the answer from its own message loop once
        // it has finished opening.
        PostMessageA(sent.hwnd, WM_COMMAND, offered ? active->answer : IDOK, 0);
    }
    return CallNextHookEx(/*hhk=*/nullptr, code, wParam, lParam);
}

}  // namespace

MessageBoxes::MessageBoxes()
    : hook_(SetWindowsHookExA(WH_CALLWNDPROCRET, AfterMessage, /*hmod=*/nullptr, GetCurrentThreadId())) {
    active = this;
}

MessageBoxes::~MessageBoxes() { active = nullptr; }
