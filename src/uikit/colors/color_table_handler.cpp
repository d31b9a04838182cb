#include "uikit/colors/color_table_handler.h"

#include "uikit/colors/color_ids.h"
#include "uikit/window/nc_window_base.h"

namespace {

struct SlotColor {
    int slot;
    int colorId;
};

template <class Kind>
bool ApplyBackAndText(NCWindowBase& owner, std::string_view name, bool onFill) {
    const auto control = owner.QueryControl<Kind>(name);
    const auto text =
        control ? owner.GetColor(onFill ? ColorId::TextOnFill : ColorId::TextOnFrame) : std::nullopt;
    if (!text) return false;
    const BackgroundColors background = owner.GetBackgroundColors();
    control->SetBackColor(onFill ? background.fill : background.frame);
    control->SetTextColor(*text);
    return true;
}

template <class Kind>
bool ApplySlots(NCWindowBase& owner, std::string_view name, std::initializer_list<SlotColor> slots) {
    const auto control = owner.QueryControl<Kind>(name);
    if (!control) return false;
    for (const auto& [slot, colorId] : slots) {
        if (const auto color = owner.GetColor(colorId)) control->SetColor(slot, *color);
    }
    return true;
}

}  // namespace

bool ColorTableHandler::ApplyToCheckBox(std::string_view name) {
    return ApplyBackAndText<INPKitCheckBox>(owner_, name, /*onFill=*/true);
}
bool ColorTableHandler::ApplyToCheckBoxAlt(std::string_view name) {
    return ApplyBackAndText<INPKitCheckBox>(owner_, name, /*onFill=*/false);
}
bool ColorTableHandler::ApplyToLabel(std::string_view name) {
    return ApplyBackAndText<INPKitLabel>(owner_, name, /*onFill=*/true);
}
bool ColorTableHandler::ApplyToLabelAlt(std::string_view name) {
    return ApplyBackAndText<INPKitLabel>(owner_, name, /*onFill=*/false);
}
bool ColorTableHandler::ApplyToKind489145DC(std::string_view name) {
    return ApplyBackAndText<INPKitKind489145DC>(owner_, name, /*onFill=*/true);
}

bool ColorTableHandler::ApplyToKind709B8499(std::string_view name, bool onFill) {
    const int ground = onFill ? ColorId::Fill : ColorId::Frame;
    return ApplySlots<INPKitKind709B8499>(owner_, name,
                                          {{9, ground},
                                           {8, 116},
                                           {7, 117},
                                           {3, 118},
                                           {1, 119},
                                           {6, 120},
                                           {2, 121},
                                           {0, 122},
                                           {5, 126},
                                           {4, 127}});
}

bool ColorTableHandler::ApplyToKind6AF664A2(std::string_view name) {
    return ApplySlots<INPKitTabControl>(
        owner_, name, {{0, 108}, {1, 109}, {2, 110}, {3, 113}, {4, 111}, {5, 112}, {6, ColorId::Fill}});
}

bool ColorTableHandler::ApplyToKind2D8D3C82(std::string_view name) {
    return ApplySlots<INPKitKind2D8D3C82>(owner_, name, {{2, 114}, {1, 115}, {0, ColorId::Fill}});
}
