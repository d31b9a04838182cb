// An NPKitWindow's controls, items and menus.
#include "uikit/native/menu_utils.h"
#include "uikit/window/np_kit_window.h"

namespace {

constexpr size_t kMostItemsInGroup = 100;

template <class Interface>
bool SetOnEach(NPKitWindow& window, HRESULT (__stdcall Interface::*setter)(int), int value) {
    const auto controls = window.ListControls();
    if (!controls) return false;
    for (const auto& control : *controls) {
        if (const auto target = control.As<Interface>()) ((*target).*setter)(value);
    }
    return true;
}

}  // namespace

// Templates of one anchor and one module.
struct NPKitWindow::ItemGroup {
    std::string anchor;
    HMODULE module;
    std::string caption;
    std::vector<int> itemIds;
    std::vector<int> dialogIds;
};

ComPtr<INPKitControls> NPKitWindow::GetControls() {
    if (!controls_ && kit_) kit_->GetControls(controls_.Put());
    return controls_;
}

std::optional<std::vector<ComPtr<INPKitControl>>> NPKitWindow::ListControls(int handle) {
    std::vector<ComPtr<INPKitControl>> found;
    const auto controls = GetControls();
    if (!controls) return found;
    ComPtr<INPKitControlEnum> each;
    controls->EnumControls(handle, each.Put());
    if (!each) return std::nullopt;
    ComPtr<INPKitControl> control;
    for (each->First(control.Put()); control; each->Next(control.Put())) found.push_back(control);
    return found;
}

std::optional<FocusedControl> NPKitWindow::GetFocusedControl() {
    const auto controls = GetControls();
    const auto events = controls.As<INPKitControlEvents>();
    FocusedControl focused;
    if (events && events->GetFocusedEvent(focused.event.Put()) == S_OK &&
        controls->GetFocusedControl(focused.control.Put()) == S_OK &&
        focused.control->GetCurrentValue(&focused.value) == S_OK) {
        return focused;
    }
    return std::nullopt;
}

bool NPKitWindow::ForEachControlSetA(int value) {
    return SetOnEach(*this, &INPKitControlProperty::SetValue, value);
}
bool NPKitWindow::ForEachControlSetB(int value) {
    return SetOnEach(*this, &INPKitLayoutCell::SetOptionA, value);
}
bool NPKitWindow::ForEachControlSetC(int value) {
    return SetOnEach(*this, &INPKitLayoutCell::SetOptionB, value);
}

void NPKitWindow::RegisterItemTemplate(const std::string& anchor, int itemId, int dialogId, HMODULE module,
                                       const std::string& caption) {
    itemTemplates_.emplace(anchor, ItemTemplate{itemId, dialogId, module, caption});
}

bool NPKitWindow::CreateRegisteredItems(bool withTabs) {
    std::vector<ItemGroup> groups;
    for (const auto& [anchor, item] : itemTemplates_) {
        if (groups.empty() || groups.back().anchor != anchor || groups.back().module != item.module ||
            groups.back().itemIds.size() == kMostItemsInGroup) {
            groups.push_back({anchor, item.module});
        }
        groups.back().caption = item.caption;
        groups.back().itemIds.push_back(item.itemId);
        groups.back().dialogIds.push_back(item.dialogId);
    }
    bool made = false;
    for (const ItemGroup& group : groups) made |= CreateItemGroup(group, withTabs);
    return made;
}

bool NPKitWindow::CreateItemGroup(const ItemGroup& group, bool withTabs) {
    const auto controls = GetControls();
    if (!controls) return false;
    // A tab control tells the room for its pages only while it has a tab.
    const auto tabs = QueryControl<INPKitTabControl>(group.anchor);
    int index = 0;
    if (tabs) tabs->AddTab(Bstr("Dummy"), &index);

    const Bstr anchor(group.anchor);
    const int count = group.itemIds.size();
    if (!kit_->CreateItems(count, group.itemIds.data(), group.dialogIds.data(), group.module, anchor,
                           Bstr(group.caption)))
        return false;

    const int firstHandle = GetItemHandle(group.itemIds.front());
    if (tabs) tabs->RemoveTab(index);
    for (int i = 0; tabs && withTabs && i < count; ++i) {
        Bstr caption;
        controls->GetItemCaption(firstHandle + i, caption.Put());
        tabs->AddTab(caption, &index);
    }
    kit_->FinishItems(anchor, withTabs);
    return true;
}

bool NPKitWindow::SetFocusItem(int itemId) { return kit_ && kit_->SetFocusItem(itemId); }

int NPKitWindow::GetItemHandle(int itemId) const { return kit_ ? kit_->GetItemHandle(itemId) : -1; }

bool NPKitWindow::AppendMenuFromResource(MenuRecord& menu, int menuId, bool separatorFirst,
                                         HMODULE module) const {
    if (!module) module = resourceModule_ ? resourceModule_ : ModuleInstance();
    if (!AppendMenuResource(menu.menu, menuId, separatorFirst, module)) return false;
    menu.changed = true;
    return true;
}
