/*
 * Lets a caller see and work a kit window by the names of its controls and cells. The content
 * resolves a name to a slot, the navigator moves the focus, and the slot's control or cell
 * container does the rest. Calls that act on a control go through Usable, which refuses what a
 * user could not reach at that moment; Cells, FocusedName and Read merely look and do without it.
 */
#include "host/kit/window/driver.h"

#include <algorithm>

#include "host/kit/controls/selector.h"
#include "host/kit/controls/tab_control.h"
#include "host/kit/window/window_shell.h"

namespace kit {
namespace {

std::vector<IKitDriver::Entry> EntriesOf(INPKitList& list) {
    int count = 0;
    list.GetCount(&count);
    std::vector<IKitDriver::Entry> entries(count);
    for (int position = 0; position < count; ++position) {
        Bstr text;
        list.GetItemText(position, text.Put());
        entries[position].text = text.Text();
        list.GetItemData(position, &entries[position].code);
    }
    return entries;
}

}  // namespace

// The window is tested apart, because Slot::IsUsable looks no further than the control and its
// pane. While a modal window keeps this one disabled, nothing in it is usable.
Slot* Driver::Usable(const std::string& name) {
    Slot* slot = shell_.content.Find(name);
    return slot && slot->IsUsable() && IsWindowEnabled(shell_.Window()) ? slot : nullptr;
}

bool Driver::IsModal() { return shell_.Kind() == WindowKind::Modal; }

std::vector<CellText> Driver::Cells() {
    return Guard([&] {
        std::vector<CellText> all;
        for (const Slot* slot : shell_.content.Slots()) {
            if (slot->cells) std::ranges::move(slot->cells->Cells(), std::back_inserter(all));
        }
        return all;
    });
}

std::string Driver::FocusedName() {
    // CurrentName falls back to the control that had the focus last, so the focus must first be
    // found in this window.
    return Guard([&] { return shell_.content.Holding(GetFocus()) ? shell_.navigator.CurrentName() : ""; });
}

bool Driver::Focus(const std::string& name) {
    return Guard([&] { return Usable(name) && shell_.navigator.Focus(name); });
}

bool Driver::Locate(const std::string& name, HWND* window, POINT* point) {
    return Guard([&] {
        // A layout that is due comes first, or the area would be that of an outdated size.
        shell_.ArrangeIfDue();
        const Slot* slot = Usable(name);
        const auto rect = slot ? slot->AreaOf(name) : std::nullopt;
        if (!rect) return false;
        // Scrolling the pane moves the control's window, but rect is in that window's client area
        // and still holds.
        slot->pane->Reveal(slot->window, *rect);
        *window = slot->window;
        *point = {(rect->left + rect->right) / 2, (rect->top + rect->bottom) / 2};
        return true;
    });
}

// A tab's code is its index.
std::vector<IKitDriver::Entry> Driver::Entries(const std::string& name) {
    return Guard([&] {
        std::vector<Entry> entries;
        if (!Focus(name)) return entries;
        const auto control = shell_.content.Control(name);
        if (const auto selector = control.As<INPKitFormSelector>()) return EntriesOf(*selector);
        if (const auto list = control.As<INPKitComboBox>()) return EntriesOf(*list);
        if (const auto* tabs = shell_.content.Find(name)->As<TabControl>()) {
            // The size is read before the push, so the first title gets 0.
            for (const std::string& title : tabs->Titles()) entries.push_back({title, std::ssize(entries)});
        }
        return entries;
    });
}

bool Driver::Pick(const std::string& name, int position) {
    return Guard([&] {
        const Slot* slot = Usable(name);
        if (!slot) return false;
        if (auto* selector = slot->As<Selector>()) return selector->Pick(position);
        if (auto* tabs = slot->As<TabControl>()) return tabs->Pick(position);
        return slot->cells && slot->cells->Pick(name, position);
    });
}

bool Driver::Read(const std::string& name, std::string* text, bool* enabled) {
    return Guard([&] {
        const Slot* slot = shell_.content.Find(name);
        // A disabled control can be read, a hidden one cannot. Once past this line, IsUsable tells
        // just whether the control is enabled.
        if (!slot || !slot->pane->IsShown() || !(StyleOf(slot->window) & WS_VISIBLE)) return false;
        *enabled = slot->IsUsable();
        if (slot->Name() == name) {
            *text = slot->standard ? slot->standard->Read() : ToAnsi(WindowText(slot->window));
            return true;
        }
        // The name is not the slot's own, so it must be a cell's, and Find is relied on to have
        // returned a slot with cells. An inactive cell counts as absent.
        const std::vector<CellText> cells = slot->cells->Cells();
        const auto cell = std::ranges::find(cells, name, &CellText::name);
        if (cell == cells.end() || !cell->active) return false;
        *text = cell->text;
        return true;
    });
}

}  // namespace kit
