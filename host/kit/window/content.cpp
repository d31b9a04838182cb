#include "host/kit/window/content.h"

#include <algorithm>

#include "host/kit/controls/tab_control.h"

namespace kit {
namespace {

// In the style word of an inner window.
constexpr DWORD kScrollBars = 0x30000;

}  // namespace

void Content::SetOwnLayout(int dialogId, HMODULE module) {
    ownDialogId_ = dialogId;
    ownModule_ = module;
}

bool Content::AddInnerWindow(const InnerWindowSpec& inner) {
    if (inner.rect.kind == InnerRectKind::Spacer) return true;
    // The module of the window's own layout is not told until just before the creation.
    const HMODULE module = inner.module ? inner.module : ownModule_;
    if (module && !FindResourceA(module, MAKEINTRESOURCEA(inner.dialogId), RT_DIALOG)) return false;
    plans_.push_back({{.id = inner.windowId,
                       .anchor = inner.rect.anchor ? inner.rect.anchor : "",
                       .scrolls = (inner.rect.style & kScrollBars) != 0},
                      inner.dialogId,
                      module});
    return true;
}

bool Content::AddPane(Pane::Identity identity, int dialogId, HMODULE module, HWND parent) {
    auto dialog = LoadDialogTemplate(module ? module : ownModule_, dialogId);
    return dialog && panes_.emplace_back(std::move(identity), std::move(*dialog), sink_)
                         .Create(parent, site_, form_, zoomPercent_);
}

bool Content::Create(HWND window, int zoomPercent) {
    zoomPercent_ = zoomPercent;
    if (plans_.empty())
        plans_.push_back({{.id = 0, .anchor = kDefaultInnerAnchor}, ownDialogId_, ownModule_});
    for (const InnerWindowPlan& plan : plans_) {
        if (!AddPane(plan.identity, plan.dialogId, plan.module, window)) return false;
        ShowWindow(panes_.back().Window(), SW_SHOWNA);
    }
    return true;
}

bool Content::AddItems(std::span<const int> itemIds, const int* dialogIds, HMODULE module,
                       const std::string& anchor) {
    const Slot* place = Find(anchor);
    if (!place) return false;
    SetWindowLongW(place->window, GWL_STYLE, StyleOf(place->window) | WS_CLIPSIBLINGS);
    for (const int id : itemIds) {
        if (!AddPane({.id = id, .anchor = anchor, .isItem = true}, *dialogIds++, module,
                     place->pane->Window())) {
            return false;
        }
    }
    return true;
}

std::vector<Pane*> Content::ItemsOn(const std::string& anchor) {
    std::vector<Pane*> items;
    for (Pane& pane : panes_) {
        if (pane.Is().isItem && pane.Is().anchor == anchor) items.push_back(&pane);
    }
    return items;
}

bool Content::LinkTabs(const std::string& anchor) {
    const Slot* place = Find(anchor);
    if (TabControl* tabs = place ? place->As<TabControl>() : nullptr) {
        tabs->OnPick([this, items = ItemsOn(anchor)](int index) {
            return index < std::ssize(items) && ShowItem(items[index]->Is().id);
        });
    }
    return place != nullptr;
}

bool Content::ShowItem(int itemId) {
    Pane* item = PaneAt(HandleOf(itemId));
    if (!item || !item->Is().isItem) return false;
    if (item->IsShown()) return true;
    const Slot* place = Find(item->Is().anchor);
    const std::vector<Pane*> items = ItemsOn(item->Is().anchor);
    if (const auto shown = std::ranges::find_if(items, &Pane::IsShown); shown != items.end()) {
        if (!sink_.Call(&Sink::OnItemDeactivating, (*shown)->Is().id, itemId)) return false;
        const bool hadFocus = Contains((*shown)->Window(), GetFocus());
        ShowWindow((*shown)->Window(), SW_HIDE);
        if (hadFocus) site_.MoveFocusOn(place->window, /*forward=*/true);
    }
    if (auto* tabs = place->As<TabControl>()) tabs->Select(std::ranges::find(items, item) - items.begin());
    PlaceItem(*item);
    SetWindowPos(item->Window(), HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    preferred_ = item;
    sink_.Call(&Sink::OnItemActivated, itemId);
    return true;
}

void Content::PlaceItem(Pane& item) {
    const Slot* place = Find(item.Is().anchor);
    const TabControl* tabs = place->As<TabControl>();
    item.Place(tabs ? tabs->PageRect(place->rect) : place->rect);
}

// The first pane stands for the window's own layout.
int Content::HandleOf(int id) {
    const auto pane = std::ranges::find(panes_, id, [](const Pane& each) { return each.Is().id; });
    return pane == panes_.end() ? kNoHandle : kOwnLayoutHandle + (pane - panes_.begin());
}

Pane* Content::PaneAt(int handle) {
    const bool exists = handle >= kOwnLayoutHandle && handle < kOwnLayoutHandle + std::ssize(panes_);
    return exists ? &panes_[handle - kOwnLayoutHandle] : nullptr;
}

Pane* Content::InnerWindow(const std::string& anchor) {
    for (Pane& pane : panes_) {
        if (!pane.Is().isItem && pane.Is().anchor == anchor) return &pane;
    }
    return nullptr;
}

Pane* Content::ScrollingPane() {
    const auto pane = std::ranges::find_if(panes_, [](const Pane& each) { return each.Is().scrolls; });
    return pane == panes_.end() ? nullptr : &*pane;
}

Slot* Content::Find(const std::string& name, Pane* within) {
    if (name.empty()) return nullptr;
    if (within) {
        for (Slot& slot : within->Slots()) {
            if (slot.Name() == name || (slot.cells && slot.cells->FindCell(name))) return &slot;
        }
        return nullptr;
    }
    if (Slot* slot = preferred_ ? Find(name, preferred_) : nullptr) return slot;
    for (Pane& pane : panes_) {
        if (Slot* slot = &pane == preferred_ ? nullptr : Find(name, &pane)) return slot;
    }
    return nullptr;
}

Slot* Content::Holding(HWND window) {
    for (Pane& pane : panes_) {
        for (Slot& slot : pane.Slots()) {
            if (Contains(slot.window, window)) return &slot;
        }
    }
    return nullptr;
}

ComPtr<INPKitControl> Content::Control(const std::string& name) {
    const Slot* slot = Find(name);
    if (!slot) return nullptr;
    return slot->Name() == name ? slot->hosted.As<INPKitControl>() : slot->cells->FindCell(name);
}

std::vector<Slot*> Content::Slots() {
    std::vector<Slot*> slots;
    for (Pane& pane : panes_) {
        auto at = slots.end();
        if (pane.Is().isItem && pane.IsShown()) {
            at = std::ranges::find(slots, pane.Is().anchor, &Slot::Name);
            if (at != slots.end()) ++at;
        }
        for (Slot& slot : pane.Slots()) at = slots.insert(at, &slot) + 1;
    }
    return slots;
}

bool Content::EndEdit(bool leaving) {
    bool stored = true;
    for (Slot* slot : Slots()) {
        if (slot->pane->Window() && !(leaving ? slot->hosted->LeaveEdit() : slot->hosted->EndEdit()))
            stored = false;
    }
    return stored;
}

void Content::SetZoom(int percent) {
    zoomPercent_ = percent;
    for (Pane& pane : panes_) pane.SetZoom(percent);
}

void Content::ForgetSizes() {
    for (Pane& pane : panes_) pane.ForgetSize();
}

SIZE Content::Size() {
    SIZE total{};
    for (Pane& pane : panes_) {
        if (pane.Is().isItem) continue;
        const SIZE size = pane.ContentSize();
        total = {std::max(total.cx, size.cx), total.cy + size.cy};
    }
    return total;
}

void Content::Arrange(RECT room) {
    const int gain = Height(room) - Size().cy;
    const Pane* elastic = ScrollingPane() ? ScrollingPane() : PaneAt(kOwnLayoutHandle);
    for (Pane& pane : panes_) {
        if (!pane.Is().isItem) {
            room.bottom = room.top + std::max(pane.ContentSize().cy + (&pane == elastic ? gain : 0), 0L);
            pane.Place(room);
            room.top = room.bottom;
        } else if (pane.IsShown()) {
            PlaceItem(pane);
        }
    }
}

}  // namespace kit
