// The kit names controls; a window thinks in items. The control map joins the two, and a ControlEventInfo
// is one kit event told in the window's terms.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/com_ptr.h"
#include "suite/kit_controls.h"

inline constexpr int kNoItem = -1;

struct CellBinding {
    int item = 0;
    VARTYPE valueType = VT_EMPTY;
};

// By control or cell name. Several names may bind one item.
using ControlMap = std::map<std::string, CellBinding, std::less<>>;

// In the order of the map.
std::vector<std::string> NamesBoundTo(const ControlMap& map, int item);

struct ControlEventInfo {
    explicit ControlEventInfo(const ControlMap& controlMap, int itemId = kNoItem)
        : map(&controlMap), item(itemId) {}

    // Null arguments leave the record as it is.
    void FillFrom(INPKitEventArgs* source);
    // Writes the record's own name, else the first that is bound to its item; false when there is neither.
    bool WriteTo(INPKitEventArgs& target) const;
    // Whether it came from the kit and names a control of the map.
    bool HasItem() const { return filled && item != kNoItem; }

    const ControlMap* map;
    int item;
    int index = 0;
    int row = 0;
    int column = 0;
    VARTYPE valueType = VT_EMPTY;
    std::string name;
    ComPtr<INPKitEventArgs> args;
    bool filled = false;
};
