// A window's function keys, and what it tells the bar of twelve buttons in the host's frame about them.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/module.h"
#include "uikit/bars/function_keys.h"

class NCWindowBase;
class ToolBarControl;

class FunctionBarState {
public:
    void AddKeys(std::span<const FuncKeyInfo> keys, HMODULE stringModule);
    bool HasKeys() const { return !keys_.empty(); }
    // 0 when the key does nothing.
    int GetKeyCommand(int virtualKey, Modifiers modifiers) const;

    // The labels of F1 to F12, each ended by a line feed; empty without keys.
    std::string BuildBarText(Modifiers modifiers) const;
    // The labels and the buttons' states are those of the modifiers that are down as it is sent.
    void SendBarText(NCWindowBase& window, bool clear);
    // Whether the modifiers that are down now are not those whose labels the bar was last sent.
    bool ModifiersChanged() const { return Modifiers::OfKeyboard() != shown_; }
    // For the modifiers whose labels the bar shows.
    void UpdateBarButtons(NCWindowBase& window) const;
    // Whether the type is a button of the bar whose command ran.
    bool OnBarButton(NCWindowBase& window, int type) const;

private:
    struct Assignment {
        int command = 0;
        int stringId = 0;
    };
    Assignment Find(int virtualKey, Modifiers modifiers) const;
    int GetButtonCommand(int buttonId, Modifiers modifiers) const;

    std::vector<FuncKeyInfo> keys_;
    HMODULE stringModule_ = ModuleInstance();
    ToolBarControl* hostBar_ = nullptr;
    Modifiers shown_;
};
