/*
 * Colours the input and label states of a form body from the family's colour table, then sets the
 * fill colour for one more type. The rows of kStateColors name a state, a part of the cell and a
 * colour number, and SetupColors walks them through the owner window.
 */
#include "family/window/korvash_sub_form_color_manager.h"

#include "family/window/family_traits.h"
#include "uikit/colors/color_ids.h"

namespace {

constexpr int kLabelState = 5;
constexpr int kInputState = 8;
constexpr int kSurroundType = 5;

struct StateColor {
    int state;
    ColorPair pair;
    int colorId;
};

constexpr StateColor kStateColors[] = {
    {kInputState, ColorPair::Back, 70},       {kInputState, ColorPair::Text, 71},
    {kInputState, ColorPair::BottomRule, 40}, {kInputState, ColorPair::TopRule, 40},
    {kInputState, ColorPair::RightRule, 38},  {kInputState, ColorPair::LeftRule, 38},
    {kLabelState, ColorPair::Back, 25},       {kLabelState, ColorPair::Text, 26},
    {kLabelState, ColorPair::BottomRule, 22}, {kLabelState, ColorPair::TopRule, 22},
    {kLabelState, ColorPair::RightRule, 21},  {kLabelState, ColorPair::LeftRule, 21},
};

}  // namespace

bool CKorvashSubFormColorManager::SetupColors() {
    for (const auto& [state, pair, colorId] : kStateColors) {
        // A colour that the owner cannot supply leaves its pair as it was, and the setup still
        // reports success.
        if (const auto color = Owner().GetColor(colorId, kKorvashColorTable)) SetPair(pair, state, *color);
    }
    if (const auto color = Owner().GetColor(ColorId::Fill, kKorvashColorTable))
        SetTypeValue(kSurroundType, *color);
    return true;
}
