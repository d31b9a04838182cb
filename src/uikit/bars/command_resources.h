// The images and texts of a window's commands, for its tool bars and for the function bar.
#pragma once

#include <algorithm>
#include <span>

struct CommandResourceEntry {
    int command;
    // The first of six bitmaps: normal, disabled and hot image, then their masks in the same order.
    int imageBase;
    int buttonTextId;
    int barLabelId;
    // Otherwise the normal image's mask serves all three.
    bool separateMasks = true;
};

using CommandResources = std::span<const CommandResourceEntry>;

inline const CommandResourceEntry* FindCommandResource(CommandResources resources, int command) {
    const auto found = std::ranges::find(resources, command, &CommandResourceEntry::command);
    return found == resources.end() ? nullptr : &*found;
}
