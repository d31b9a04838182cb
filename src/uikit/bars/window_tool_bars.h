// The left and right tool bar of one window. The window shows them in its own plate; a host that would
// rather show them itself asks for the items and lends its handler.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "uikit/bars/tool_bar_handler.h"
#include "uikit/bars/tool_bar_item_builder.h"

class NCWindowBase;

enum class ToolBarSide { Left, Right };

class WindowToolBars {
public:
    void Setup(NCWindowBase& window, ToolBarSide side, std::span<const ToolBarItem> items,
               CommandResources resources, std::span<const FuncKeyInfo> keys, HMODULE module);

    // Empty until that side is set up; then closed by an End row.
    std::vector<ToolBarItem>& Items(ToolBarSide side) { return side == ToolBarSide::Left ? left_ : right_; }
    bool IsEmpty() const { return left_.empty() && right_.empty(); }
    HMODULE BitmapModule() const { return bitmapModule_; }
    void Borrow(CToolBarHandler* handler) { borrowed_ = handler; }

    // The own handler, else the borrowed one, else null.
    CToolBarHandler* Handler() const { return own_ ? own_.get() : borrowed_; }
    ToolBarControl* GetToolBar(int index) const;
    void Refresh(NPKitWindow& window) const;

private:
    void ChooseImageMode(NCWindowBase& window, bool hasKeys);
    void Show(NCWindowBase& window, ToolBarSide side, std::span<const ToolBarItem> items);

    ToolBarItemBuilder builder_;
    std::vector<ToolBarItem> left_;
    std::vector<ToolBarItem> right_;
    HMODULE bitmapModule_ = nullptr;
    std::unique_ptr<CToolBarHandler> own_;
    CToolBarHandler* borrowed_ = nullptr;
};
