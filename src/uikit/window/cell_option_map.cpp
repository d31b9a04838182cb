/*
 * Maps stored indexes to glyphs, both to hand a list cell its options and to turn a stored value
 * into what it shows.
 */
#include "uikit/window/cell_option_map.h"

CellOptionMap::CellOptionMap(int listType) {
    switch (listType) {
        case 1: options_ = {{0, 12}, {1, 0}}; break;
        case 2: options_ = {{0, 3}, {1, 1}}; break;
        case 3: options_ = {{0, 12}, {1, 1}}; break;
        case 4: options_ = {{0, 12}, {1, 0}, {2, 3}}; break;
    }
}

void CellOptionMap::FillList(INPKitListCell& list) const {
    const int count = options_.size();
    if (FAILED(list.SetOptionCount(count))) return;
    for (const auto& [index, glyph] : options_) {
        // The kit gets as many options as there are entries, so with indexes 0, 1 and 5 the count
        // is 3 and 5 is left out.
        if (index >= 0 && index < count) list.SetOption(index, glyph);
    }
}

bool CellOptionMap::ApplyToValue(bool wantPosition, Variant& value, INPKitCell* cell) const {
    // The index is already in place, so the value passes unchecked.
    if (wantPosition) return true;
    if (value.vt != VT_I4 || !options_.contains(value.lVal)) return false;
    value = Variant(options_.at(value.lVal));
    if (cell) cell->SetValueType(CellValueType::Mark);
    return true;
}
