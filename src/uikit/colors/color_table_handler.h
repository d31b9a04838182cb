// Gives a window's named controls their colours from its default colour table. Each operation fails when
// there is no control of that name and kind.
#pragma once

#include <string_view>

#include "suite/kit_controls.h"

class NCWindowBase;

class ColorTableHandler {
public:
    explicit ColorTableHandler(NCWindowBase& owner) : owner_(owner) {}

    // For a control on the window's fill colour; the Alt forms for one on its frame colour. These also
    // fail, and set nothing, when the table has no text colour.
    bool ApplyToCheckBox(std::string_view name);
    bool ApplyToCheckBoxAlt(std::string_view name);
    bool ApplyToLabel(std::string_view name);
    bool ApplyToLabelAlt(std::string_view name);
    bool ApplyToKind489145DC(std::string_view name);

    // These set each colour that the table has.
    bool ApplyToKind709B8499(std::string_view name, bool onFill);
    bool ApplyToKind6AF664A2(std::string_view name);
    bool ApplyToKind2D8D3C82(std::string_view name);

private:
    NCWindowBase& owner_;
};
