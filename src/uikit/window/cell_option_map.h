// The glyphs that a list cell steps through when it is clicked, by the index that it stores.
#pragma once

#include <map>

#include "base/variant.h"
#include "suite/kit_cell.h"

class CellOptionMap {
public:
    // The list types are 1 to 4; any other has no options.
    explicit CellOptionMap(int listType);

    void SetOption(int index, int glyph) { options_[index] = glyph; }
    void FillList(INPKitListCell& list) const;
    // Turns a stored index into its glyph, unless the kit wants the index. False for any other value.
    bool ApplyToValue(bool wantPosition, Variant& value, INPKitCell* cell) const;

private:
    std::map<int, int> options_;
};
