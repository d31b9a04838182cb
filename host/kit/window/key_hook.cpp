#include "host/kit/window/key_hook.h"

#include <utility>
#include <vector>

#include "base/guard.h"
#include "host/kit/subclass.h"

namespace kit {
namespace {

// Kit windows live on the one user-interface thread.
std::vector<KeyHook*> listeners;
HHOOK hook = nullptr;

bool SystemOwnsKeys() {
    GUITHREADINFO info{sizeof info};
    return GetGUIThreadInfo(GetCurrentThreadId(), &info) && (info.flags & (GUI_INMENUMODE | GUI_INMOVESIZE));
}

}  // namespace

KeyHook::KeyHook(HWND window, std::function<bool(const MSG&)> handler)
    : window_(window), handler_(std::move(handler)) {
    listeners.push_back(this);
    if (!hook) hook = SetWindowsHookExW(WH_GETMESSAGE, Procedure, /*hmod=*/nullptr, GetCurrentThreadId());
}

KeyHook::~KeyHook() {
    std::erase(listeners, this);
    if (listeners.empty()) UnhookWindowsHookEx(std::exchange(hook, nullptr));
}

bool KeyHook::Offer(const MSG& message) {
    if ((message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) || SystemOwnsKeys()) return false;
    for (const KeyHook* listener : listeners) {
        // A copy runs, since the key may end the window and its hook.
        if (Contains(listener->window_, message.hwnd)) return std::function(listener->handler_)(message);
    }
    return false;
}

LRESULT CALLBACK KeyHook::Procedure(int code, WPARAM removal, LPARAM message) {
    auto* taken = reinterpret_cast<MSG*>(message);
    if (code == HC_ACTION && (removal & PM_REMOVE) && Guard([&] { return Offer(*taken); })) {
        // Windows must still see that a key came with Alt, or letting go of Alt enters the menu bar.
        if (taken->message == WM_SYSKEYDOWN) {
            taken->wParam = VK_NONAME;
        } else {
            taken->message = WM_NULL;
        }
    }
    return CallNextHookEx(/*hhk=*/nullptr, code, removal, message);
}

}  // namespace kit
