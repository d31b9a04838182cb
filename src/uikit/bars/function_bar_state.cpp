#include "uikit/bars/function_bar_state.h"

#include "uikit/bars/tool_bar_control.h"
#include "uikit/window/nc_window_base.h"
#include "util/system/resource_module.h"

void FunctionBarState::AddKeys(std::span<const FuncKeyInfo> keys, HMODULE stringModule) {
    keys_.insert(keys_.end(), keys.begin(), keys.end());
    stringModule_ = stringModule;
}

FunctionBarState::Assignment FunctionBarState::Find(int virtualKey, Modifiers modifiers) const {
    const auto key = std::ranges::find(keys_, virtualKey, &FuncKeyInfo::virtualKey);
    if (key == keys_.end()) return {};
    switch (modifiers.ToVariant()) {
        case KeyVariant::Shift: return {key->commandShift, key->stringIdShift};
        case KeyVariant::CtrlShift: return {key->commandCtrlShift, key->stringIdCtrlShift};
        default: return {key->commandPlain, key->stringIdPlain};
    }
}

int FunctionBarState::GetKeyCommand(int virtualKey, Modifiers modifiers) const {
    return Find(virtualKey, modifiers).command;
}

int FunctionBarState::GetButtonCommand(int buttonId, Modifiers modifiers) const {
    if (buttonId < Command::FirstBarButton || buttonId > Command::LastBarButton) return 0;
    return GetKeyCommand(VK_F1 + buttonId - Command::FirstBarButton, modifiers);
}

std::string FunctionBarState::BuildBarText(Modifiers modifiers) const {
    std::string text;
    for (int key = VK_F1; HasKeys() && key <= VK_F12; ++key) {
        if (const int stringId = Find(key, modifiers).stringId)
            text += LoadModuleString(stringModule_, stringId);
        text += '\n';
    }
    return text;
}

void FunctionBarState::SendBarText(NCWindowBase& window, bool clear) {
    constexpr WPARAM kLabelCount = 12;
    const HWND frame = window.GetFrameWindow();
    if (!frame) return;
    shown_ = Modifiers::OfKeyboard();
    const std::string text = clear ? std::string() : BuildBarText(shown_);
    const UINT message = RegisterWindowMessageA(frame_message::kSendFunctionBar);
    hostBar_ = reinterpret_cast<ToolBarControl*>(
        text.empty() ? SendMessageA(frame, message, 0, 0)
                     : SendMessageA(frame, message, kLabelCount, reinterpret_cast<LPARAM>(text.c_str())));
    if (!text.empty()) UpdateBarButtons(window);
}

void FunctionBarState::UpdateBarButtons(NCWindowBase& window) const {
    if (!hostBar_) return;
    // The state of the keyboard as of the message being handled may be older than the labels.
    for (const int button : hostBar_->ButtonCommands()) {
        const int command = GetButtonCommand(button, shown_);
        if (command == 0) continue;
        const bool enabled = window.IsCommandEnabled(command);
        if (const auto text = window.GetFunctionButtonText(command, enabled))
            hostBar_->SetButtonText(button, *text);
        hostBar_->EnableButton(button, enabled);
    }
}

bool FunctionBarState::OnBarButton(NCWindowBase& window, int type) const {
    return window.ExecuteCommandIfEnabled(GetButtonCommand(type, Modifiers::OfMessage()));
}
