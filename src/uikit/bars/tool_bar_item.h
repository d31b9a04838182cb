// One button of a tool bar. A window's table gives only types and commands, which the builder completes:
//     constexpr ToolBarItem kItems[] = {ToolButton(Command::Print), kToolSeparator, ...};
#pragma once

#include "base/win32.h"

#include <commctrl.h>

// End closes the arrays that the host asks for; no other list of items needs it.
enum class ToolBarItemType : int { End = -1, Button = 0, Separator = 1, DropDown = 2, WholeDropDown = 3 };

struct ToolBarItem {
    // Bitmap ids.
    struct Image {
        int bitmap = 0;
        int mask = 0;
    };

    ToolBarItemType type = ToolBarItemType::Button;
    Image normal;
    Image hot;
    Image disabled;
    const char* text = nullptr;  // or MAKEINTRESOURCEA of a string id
    int state = TBSTATE_ENABLED;
    int command = 0;
};
static_assert(sizeof(ToolBarItem) == 40);

constexpr ToolBarItem ToolButton(int command, ToolBarItemType type = ToolBarItemType::Button) {
    return {.type = type, .command = command};
}

inline constexpr ToolBarItem kToolSeparator{.type = ToolBarItemType::Separator};
