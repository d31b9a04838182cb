// The colours of a form body, as the add-in sets them for all cells and for each.
#pragma once

#include "host/kit/body/body_cell.h"

namespace kit {

struct CellColors {
    COLORREF text;
    COLORREF back;
    layout::Sides<COLORREF> rules;
};

class BodyColors {
public:
    // These take the arguments of INPKitLayout. States and types that no body has are ignored.
    void SetStateColor(int state, int pair, COLORREF color);
    void SetTypeColor(int type, COLORREF color);
    void SetFocusBack(COLORREF color);
    void SetFocusText(COLORREF color);

    COLORREF Around() const { return around_; }
    // For null, those of a cell without a name.
    CellColors Of(const BodyCell* cell, bool focused) const;

private:
    static constexpr COLORREF kRule = RGB(160, 166, 170);

    CellColors label_{RGB(0, 0, 0), RGB(236, 240, 236), {kRule, kRule, kRule, kRule}};
    CellColors input_{RGB(0, 0, 0), RGB(255, 255, 255), {kRule, kRule, kRule, kRule}};
    COLORREF around_ = RGB(255, 255, 255);
    COLORREF focusBack_ = RGB(255, 250, 205);
    std::optional<COLORREF> focusText_;
};

}  // namespace kit
