// A ruled form as its layout text describes it: rows of boxes, some of which hold rows again. Lengths
// are pixels in a body and millimetres on a page. Texts are UTF-8, as in the file.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace layout {

enum class Rule { None, Thin, Thick, Dotted };
// Spread sets the characters of each line evenly across the cell.
enum class Align { Left, Center, Right, Spread };
enum class VerticalAlign { Top, Middle, Bottom };

template <class T>
struct Sides {
    T left{}, top{}, right{}, bottom{};
};

// What a row or a stack hands down to everything in it.
struct Style {
    std::optional<Align> align;
    std::optional<VerticalAlign> verticalAlign;
    std::optional<double> fontSize;
    std::optional<double> padding;
    std::optional<bool> shaded;
};

// Holds when the subject is one of the values or, for cells, when one of those cells is active.
struct Condition {
    enum class Subject { Template, Variant, Cells };
    Subject subject = Subject::Template;
    int element = 0;
    std::vector<int> values;
    bool negated = false;
};

struct Row;

// A cell, or a stack of rows. A row's own options are kept in a box too.
struct Box {
    static constexpr int kUnnamed = -1;

    int cell = kUnnamed;  // its place in Sheet::cells
    std::string text;
    std::vector<int> fields;
    std::vector<Row> rows;

    std::optional<double> width;
    double share = 1;  // of the room that fixed widths leave
    std::optional<double> height;
    bool stretches = false;      // a row that takes its stack's spare height
    std::optional<double> x, y;  // with either, the box floats over its row
    Sides<std::optional<Rule>> rules;
    std::optional<Rule> rowRule;
    bool ruledBefore = false;
    bool vertical = false;
    bool wrap = false;
    bool oval = false;
    bool ring = false;
    bool title = false;
    bool optional = false;
    Style style;
    std::vector<Condition> conditions;

    bool IsStack() const { return !rows.empty(); }
    bool Floats() const { return x || y; }
};

struct Row {
    Box options;
    std::vector<Box> boxes;
};

enum class CellKind { Plain, Button, Mark };

struct NamedCell {
    std::string name;
    CellKind kind = CellKind::Plain;
    std::string text;
};

struct Sheet {
    Box root;
    std::vector<NamedCell> cells;
};

}  // namespace layout
