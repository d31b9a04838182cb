// The keys F1 to F12: a window's table of what they do, and their names and images.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "uikit/bars/command_resources.h"

// A command of 0 does nothing, and a string id of 0 is an empty label.
struct FuncKeyInfo {
    int virtualKey;
    int commandPlain = 0;
    int commandShift = 0;
    int commandCtrlShift = 0;
    int stringIdPlain = 0;
    int stringIdShift = 0;
    int stringIdCtrlShift = 0;
};

enum class KeyVariant { Plain, Shift, CtrlShift };

struct Modifiers {
    bool shift = false;
    bool ctrl = false;

    // As of the message being handled, and as the keyboard is now.
    static Modifiers OfMessage();
    static Modifiers OfKeyboard();

    // Ctrl alone counts for nothing.
    KeyVariant ToVariant() const;
    bool operator==(const Modifiers&) const = default;
};

// The keys with the labels that the resources have for their plain and Shift commands.
std::vector<FuncKeyInfo> SetupFuncBarInfoTable(std::span<const FuncKeyInfo> keys, CommandResources resources);

// Such as "（Shift+F5）"; empty for a key that is no function key.
std::string KeyCaption(int virtualKey, KeyVariant variant);
// The first of the six bitmaps that show the key; 0 when it has none.
int DefaultKeyImage(int virtualKey, KeyVariant variant);
