#include "uikit/bars/function_keys.h"

#include "base/win32.h"
#include "util/text/format.h"

namespace {

constexpr int kFirstKeyImage = 851;
constexpr int kImagesPerKey = 6;

bool IsFunctionKey(int virtualKey) { return virtualKey >= VK_F1 && virtualKey <= VK_F12; }

}  // namespace

Modifiers Modifiers::OfMessage() { return {GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0}; }

Modifiers Modifiers::OfKeyboard() {
    return {GetAsyncKeyState(VK_SHIFT) < 0, GetAsyncKeyState(VK_CONTROL) < 0};
}

KeyVariant Modifiers::ToVariant() const {
    return !shift ? KeyVariant::Plain : ctrl ? KeyVariant::CtrlShift : KeyVariant::Shift;
}

std::vector<FuncKeyInfo> SetupFuncBarInfoTable(std::span<const FuncKeyInfo> keys,
                                               CommandResources resources) {
    std::vector<FuncKeyInfo> resolved(keys.begin(), keys.end());
    for (FuncKeyInfo& key : resolved) {
        if (const auto* plain = FindCommandResource(resources, key.commandPlain))
            key.stringIdPlain = plain->barLabelId;
        if (const auto* shift = FindCommandResource(resources, key.commandShift))
            key.stringIdShift = shift->barLabelId;
    }
    return resolved;
}

std::string KeyCaption(int virtualKey, KeyVariant variant) {
    if (!IsFunctionKey(virtualKey)) return {};
    constexpr const char* kModifierNames[] = {"", "Shift+", "Ctrl+Shift+"};
    return Format("（%sF%d）", kModifierNames[static_cast<int>(variant)], virtualKey - VK_F1 + 1);
}

int DefaultKeyImage(int virtualKey, KeyVariant variant) {
    return IsFunctionKey(virtualKey) && variant == KeyVariant::Plain
               ? kFirstKeyImage + kImagesPerKey * (virtualKey - VK_F1)
               : 0;
}
