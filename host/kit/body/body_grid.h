// The cells of a form body: which there are, where the shown ones stand, and in what order they follow.
#pragma once

#include <unordered_map>

#include "host/kit/body/body_cell.h"
#include "host/layout/placement.h"

namespace kit {

// Cells are known by their place in the sheet.
inline constexpr int kNoCell = -1;

// In pixels at 100 percent.
inline constexpr int kBodyFontHeight = 14;
inline constexpr int kBodyLineHeight = 17;

class BodyGrid {
public:
    // Reads the layout and the tab order from the dialog's module. Throws layout::Error.
    BodyGrid(const ControlTemplate& control, HWND window);

    int Count() const { return cells_.size(); }
    BodyCell& Cell(int cell) const { return *cells_[cell]; }
    int Find(const std::string& name) const;

    void SetZoom(int percent) { zoom_ = percent; }
    int Scale(double length) const;
    RECT Scale(const layout::Rect& rect) const;

    // What follows holds for the cells' states and texts at the last call of this.
    void Place();
    const std::vector<layout::PlacedCell>& Placed() const { return placement_.cells; }
    SIZE Size() const;
    std::optional<RECT> RectOf(int cell) const;
    // Null for a cell that is not shown.
    const layout::PlacedCell* PlaceOf(int cell) const { return cell == kNoCell ? nullptr : places_[cell]; }
    int CellAt(POINT point) const;

    // These find only cells that can take the focus.
    bool IsStop(int cell) const;
    // From no cell, the first or the last.
    int NextStop(int from, bool forward) const;
    int StopAboveOrBelow(int from, bool below) const;

    double NeededHeight(int cell) const;

private:
    void ReadTabOrder(const std::string& file, const std::string& text);

    layout::Sheet sheet_;
    std::vector<ComPtr<BodyCell>> cells_;
    std::unordered_map<std::string, int> byName_;
    std::vector<int> tabOrder_;
    layout::Placement placement_;
    std::vector<const layout::PlacedCell*> places_;
    int zoom_ = 100;
};

}  // namespace kit
