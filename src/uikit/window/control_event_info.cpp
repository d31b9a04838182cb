/*
 * Carries a kit event's name and position into a plain record and back, using the control map to
 * link names with items.
 */
#include "uikit/window/control_event_info.h"

#include <algorithm>

#include "uikit/window/kit_queries.h"

std::vector<std::string> NamesBoundTo(const ControlMap& map, int item) {
    std::vector<std::string> names;
    for (const auto& [name, binding] : map) {
        if (binding.item == item) names.push_back(name);
    }
    return names;
}

void ControlEventInfo::FillFrom(INPKitEventArgs* source) {
    // A null source leaves the old contents; otherwise they are reset first, so a name that is not
    // in the map keeps no item from an earlier event.
    if (!source) return;
    *this = ControlEventInfo(*map);
    name = KitNameOf(*source);
    if (const auto bound = map->find(name); bound != map->end()) {
        item = bound->second.item;
        valueType = bound->second.valueType;
    }
    args = ComPtr<INPKitEventArgs>(source);
    source->GetIndex(&index);
    source->GetRow(&row);
    source->GetColumn(&column);
    // Negative positions become 0, so -1 is stored as 0.
    for (int* number : {&index, &row, &column}) *number = std::max(*number, 0);
    filled = true;
}

bool ControlEventInfo::WriteTo(INPKitEventArgs& target) const {
    // A known name takes precedence; otherwise the first name bound to the item is used. Without
    // either, the target stays untouched.
    const auto names = name.empty() ? NamesBoundTo(*map, item) : std::vector{name};
    if (names.empty()) return false;
    target.SetName(Bstr(names.front()));
    target.SetIndex(index);
    target.SetRow(row);
    target.SetColumn(column);
    return true;
}
