// Collects the colours that a window wants for the cells of a form body or a grid, by profile and cell
// state, and hands them to the control in one pass.
#pragma once

#include <array>
#include <map>
#include <span>
#include <string>

#include "suite/kit_cell.h"
#include "uikit/native/drawing.h"

class NCWindowBase;

struct SubFormColorProfile {
    static constexpr int kStates = 9;
    static constexpr int kPairs = 6;
    static constexpr int kTypes = 6;

    struct Pair {
        COLORREF first = kNoColor;
        COLORREF second = kNoColor;
        bool IsSet() const { return first != kNoColor && second != kNoColor; }
    };

    std::array<std::array<Pair, kPairs>, kStates> pairs;
    std::array<COLORREF, kTypes> types{kNoColor, kNoColor, kNoColor, kNoColor, kNoColor, kNoColor};
};

// What the six pairs of a cell state colour.
enum class ColorPair : int { Text, Back, LeftRule, RightRule, TopRule, BottomRule };

class NCSubFormColorManager {
public:
    static constexpr int kDefaultProfile = 1;

    explicit NCSubFormColorManager(NCWindowBase& owner) : owner_(owner) {}
    virtual ~NCSubFormColorManager() = default;

    // Fills the manager.
    virtual bool SetupColors() = 0;

    // A first colour of kNoColor changes nothing, a second one keeps the second half. False for an unknown
    // state or type.
    bool SetPairHalves(ColorPair pair, int state, COLORREF first, COLORREF second,
                       int profile = kDefaultProfile);
    bool SetPair(ColorPair pair, int state, COLORREF color, int profile = kDefaultProfile) {
        return SetPairHalves(pair, state, color, color, profile);
    }
    bool SetTypeValue(int type, COLORREF value, int profile = kDefaultProfile);

    // Whether the control exists and took every colour.
    bool ApplyToLayout(INPKitLayout* layout, int profile = kDefaultProfile);
    bool ApplyToGridA(INPKitGrid* grid, int profile = kDefaultProfile) { return ApplyToGrid(grid, profile); }
    bool ApplyToGridB(INPKitGrid* grid, int profile = kDefaultProfile) { return ApplyToGrid(grid, profile); }

protected:
    NCWindowBase& Owner() const { return owner_; }

private:
    bool ApplyToGrid(INPKitGrid* grid, int profile);

    NCWindowBase& owner_;
    std::map<int, SubFormColorProfile> profiles_;
};

// A manager that takes its colours from one named table.
class CSubFormColorManagerBase : public NCSubFormColorManager {
public:
    // A null name is the owner's default table.
    CSubFormColorManagerBase(NCWindowBase& owner, const char* tableName);
    bool SetupColors() override { return true; }

protected:
    // kNoColor when the table does not have it.
    COLORREF TableColor(int colorId) const;

private:
    std::string tableName_;
};
