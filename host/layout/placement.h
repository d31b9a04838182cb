// Decides which cells of a sheet are shown, and where.
#pragma once

#include <functional>
#include <vector>

#include "host/layout/sheet.h"

namespace layout {

struct Rect {
    double left = 0, top = 0, right = 0, bottom = 0;

    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
};

// What the conditions of a sheet ask about. Each function may be left out.
struct Context {
    int templateId = 0;
    // The element that stands in for this one; 0 when it stands for itself.
    std::function<int(int element)> variantOf;
    // These take a place in Sheet::cells. A row grows to the height that its cells need.
    std::function<bool(int cell)> isActive;
    std::function<double(int cell)> neededHeight;
};

struct PlacedField {
    int id;
    Rect rect;
};

struct PlacedCell {
    const Box* box;  // in the sheet: the name, the fixed text, and the flags vertical, wrap, oval and ring
    Rect rect;
    // A rule between two cells is given once, as a rule with the cell below or to the right.
    Sides<Rule> rules;
    // The cell's fields, each on a line of its own. They lie over the fixed text, if there is one.
    std::vector<PlacedField> fields;
    Align align;
    VerticalAlign verticalAlign;
    double fontSize;  // in points
    double padding;   // between the text and the left and right edges
    bool shaded;
};

struct Placement {
    Rect bounds;
    // In the order of the text; only floating cells overlap others.
    std::vector<PlacedCell> cells;
};

// The result points into the sheet.
Placement Place(const Sheet& sheet, const Context& context);

}  // namespace layout
