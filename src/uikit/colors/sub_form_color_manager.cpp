#include "uikit/colors/sub_form_color_manager.h"

#include <span>

#include "uikit/window/nc_window_base.h"

namespace {

using Profile = SubFormColorProfile;

constexpr int kLayoutStates[] = {0, 5, 4, 8};
constexpr int kGridStates[] = {0, 5, 2, 4, 8, 6, 1, 7, 3};
// A grid takes the second colour of a pair only from this state on.
constexpr int kFirstTwoColorState = 4;

bool ApplyRules(INPKitLayout& layout, const Profile& profile, std::span<const int> states) {
    bool taken = true;
    for (const int state : states) {
        for (int pair = static_cast<int>(ColorPair::LeftRule); pair < Profile::kPairs; ++pair) {
            const auto& colors = profile.pairs[state][pair];
            if (colors.IsSet())
                taken &= SUCCEEDED(layout.SetStateLineColor(pair, state, colors.first, colors.second, 0, 0));
        }
    }
    return taken;
}

bool ApplyFaces(INPKitStateColors& control, const Profile& profile, std::span<const int> states,
                bool isGrid) {
    bool taken = true;
    for (const int state : states) {
        for (const int pair : {static_cast<int>(ColorPair::Back), static_cast<int>(ColorPair::Text)}) {
            const auto& colors = profile.pairs[state][pair];
            if (!colors.IsSet()) continue;
            taken &= SUCCEEDED(control.SetStateColor(state, pair, /*half=*/0, colors.first));
            if (isGrid && state >= kFirstTwoColorState)
                taken &= SUCCEEDED(control.SetStateColor(state, pair, /*half=*/1, colors.second));
        }
    }
    for (int type = 0; type < Profile::kTypes; ++type) {
        if (profile.types[type] != kNoColor)
            taken &= SUCCEEDED(control.SetTypeColor(type, profile.types[type]));
    }
    return taken;
}

}  // namespace

bool NCSubFormColorManager::SetPairHalves(ColorPair pair, int state, COLORREF first, COLORREF second,
                                          int profile) {
    if (state < 0 || state >= Profile::kStates) return false;
    if (first == kNoColor) return true;
    auto& colors = profiles_[profile].pairs[state][static_cast<int>(pair)];
    colors.first = first;
    if (second != kNoColor) colors.second = second;
    return true;
}

bool NCSubFormColorManager::SetTypeValue(int type, COLORREF value, int profile) {
    if (type < 0 || type >= Profile::kTypes) return false;
    if (value != kNoColor) profiles_[profile].types[type] = value;
    return true;
}

bool NCSubFormColorManager::ApplyToLayout(INPKitLayout* layout, int profile) {
    if (!layout) return false;
    const bool rules = ApplyRules(*layout, profiles_[profile], kLayoutStates);
    return ApplyFaces(*layout, profiles_[profile], kLayoutStates, /*isGrid=*/false) && rules;
}

bool NCSubFormColorManager::ApplyToGrid(INPKitGrid* grid, int profile) {
    const auto layout = ComPtr<INPKitGrid>(grid).As<INPKitLayout>();
    if (!layout) return false;
    const bool rules = ApplyRules(*layout, profiles_[profile], kGridStates);
    return ApplyFaces(*grid, profiles_[profile], kGridStates, /*isGrid=*/true) && rules;
}

CSubFormColorManagerBase::CSubFormColorManagerBase(NCWindowBase& owner, const char* tableName)
    : NCSubFormColorManager(owner), tableName_(tableName ? tableName : owner.GetDefaultColorTableName()) {}

COLORREF CSubFormColorManagerBase::TableColor(int colorId) const {
    return Owner().GetColor(colorId, tableName_.c_str()).value_or(kNoColor);
}
