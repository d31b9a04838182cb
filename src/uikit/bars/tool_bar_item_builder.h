// Gives the buttons of a tool-bar table their images and texts.
#pragma once

#include <list>
#include <span>
#include <string>
#include <vector>

#include "uikit/bars/function_keys.h"
#include "uikit/bars/tool_bar_item.h"

// How a button shows the function key of its command.
enum class ToolBarImageMode : int { Plain = 0, KeyCaptions = 1, KeyImages = 2 };

class ToolBarItemBuilder {
public:
    void SetImageMode(ToolBarImageMode mode) { mode_ = mode; }
    // The texts of the items live as long as the builder.
    std::vector<ToolBarItem> Resolve(std::span<const ToolBarItem> items, CommandResources resources,
                                     std::span<const FuncKeyInfo> keys, HMODULE module);

private:
    ToolBarImageMode mode_ = ToolBarImageMode::Plain;
    std::list<std::string> texts_;
};
