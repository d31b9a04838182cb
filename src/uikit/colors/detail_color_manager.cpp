#include "uikit/colors/detail_color_manager.h"

#include "uikit/colors/color_ids.h"

namespace {

using States = std::array<int, 3>;
constexpr States kGroupA = {0, 4, 1};
constexpr States kGroupB = {5, 8, 7};
constexpr States kGroupC = {2, 6, 3};

struct DetailColor {
    int colorId;
    States states;
    ColorPair pair;
    int secondColorId = 0;  // where the table lacks it, the first colour serves
};

using enum ColorPair;
constexpr DetailColor kDetailColors[] = {
    {13, kGroupA, LeftRule}, {13, kGroupA, RightRule}, {15, kGroupA, TopRule}, {16, kGroupA, BottomRule},
    {38, kGroupB, LeftRule}, {38, kGroupB, RightRule}, {33, kGroupB, TopRule}, {40, kGroupB, BottomRule},
    {52, kGroupC, LeftRule}, {52, kGroupC, RightRule}, {53, kGroupC, TopRule}, {53, kGroupC, BottomRule},
    {18, kGroupA, Text},     {44, kGroupB, Text, 50},  {56, kGroupC, Text},    {17, kGroupA, Back},
    {43, kGroupB, Back, 49}, {55, kGroupC, Back},
};

// The system's button face, as an Automation colour.
constexpr COLORREF kButtonFace = 0x80000000 | COLOR_BTNFACE;

}  // namespace

bool CDetailSubFormColorManager::SetupColors() {
    for (const DetailColor& row : kDetailColors) {
        const COLORREF first = TableColor(row.colorId);
        const COLORREF second = row.secondColorId ? TableColor(row.secondColorId) : kNoColor;
        for (const int state : row.states)
            SetPairHalves(row.pair, state, first, second == kNoColor ? first : second);
    }
    SetTypeValue(/*type=*/1, TableColor(/*colorId=*/7));
    for (const int type : {0, 4}) SetTypeValue(type, TableColor(/*colorId=*/8));
    SetTypeValue(/*type=*/5, onFill_ ? TableColor(ColorId::Fill) : kButtonFace);
    return true;
}
