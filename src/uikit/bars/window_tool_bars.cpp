#include "uikit/bars/window_tool_bars.h"

#include "uikit/window/nc_window_base.h"

void WindowToolBars::Setup(NCWindowBase& window, ToolBarSide side, std::span<const ToolBarItem> items,
                           CommandResources resources, std::span<const FuncKeyInfo> keys, HMODULE module) {
    ChooseImageMode(window, !keys.empty());
    std::vector<ToolBarItem> allowed = builder_.Resolve(items, resources, keys, module);
    std::erase_if(allowed, [&window](const ToolBarItem& item) {
        return !window.Host() || !window.Host()->IsToolBarCommandAllowed(item.command) ||
               !window.IsToolBarCommandAvailable(item.command);
    });
    if (!bitmapModule_) bitmapModule_ = module;
    Items(side) = allowed;
    Items(side).push_back({.type = ToolBarItemType::End});
    if (window.WantsReBarRects()) Show(window, side, allowed);
}

void WindowToolBars::ChooseImageMode(NCWindowBase& window, bool hasKeys) {
    if (!hasKeys) return builder_.SetImageMode(ToolBarImageMode::Plain);
    INPUIProperties* const suite = window.GetUIProperties();
    if (!suite) return;
    const auto mode = static_cast<ToolBarImageMode>(suite->GetToolBarImageMode());
    if (mode >= ToolBarImageMode::Plain && mode <= ToolBarImageMode::KeyImages) builder_.SetImageMode(mode);
}

void WindowToolBars::Show(NCWindowBase& window, ToolBarSide side, std::span<const ToolBarItem> items) {
    if (!own_) own_ = std::make_unique<CToolBarHandler>(window.GetRebarPlateBitmap());
    const auto plate = window.GetToolBarSite();
    auto toolBar =
        plate ? own_->CreateToolBar(*plate, items, bitmapModule_, window.GetHostToolBarStyle()) : nullptr;
    if (!toolBar) return;
    side == ToolBarSide::Left ? own_->AddToPlateLeft(*plate, std::move(toolBar))
                              : own_->AddToPlateRight(*plate, std::move(toolBar));
}

ToolBarControl* WindowToolBars::GetToolBar(int index) const {
    return Handler() ? Handler()->GetToolBar(index) : nullptr;
}

void WindowToolBars::Refresh(NPKitWindow& window) const {
    for (const CToolBarHandler* handler : {own_.get(), borrowed_}) {
        if (handler) handler->Refresh(window);
    }
}
