/*
 * Works in two passes over the sheet. Selector first walks down the tree, drops what the context
 * hides and adds up heights on the way back, giving a tree of shown boxes and rows. PlaceBox and
 * PlaceRow then call each other from the root down, dividing each rectangle among the parts and
 * handing on rules and style, and append a PlacedCell for every cell they reach. Both passes keep
 * pointers into the sheet, which therefore has to outlive the result and stay unchanged.
 */
#include "host/layout/placement.h"

#include <algorithm>

namespace layout {
namespace {

constexpr double kDefaultRowHeight = 6;
constexpr double kDefaultFontSize = 9;
constexpr double kDefaultPadding = 1;

struct ShownRow;

// What is left of a box under the context. A cell's height is the one it needs.
struct ShownBox {
    const Box* box;
    std::vector<ShownRow> rows;
    double height = 0;
};

struct ShownRow {
    const Row* row;
    std::vector<ShownBox> boxes;
    double height = 0;
};

// What became of the named cells somewhere; of several the greatest counts.
enum class Names { None, AllInactive, SomeActive };

class Selector {
public:
    explicit Selector(const Context& context) : context_(context) {}

    // Returns nothing for a box that is to disappear. What it learns about named cells is merged
    // into names even then, so that the row and stack around it can judge whether they still have
    // a purpose.
    std::optional<ShownBox> Select(const Box& box, double rowHeight, Names& names) const {
        // A box hidden by its conditions leaves names alone: it counts neither as active nor as
        // inactive.
        if (!Holds(box)) return std::nullopt;
        ShownBox shown{&box};
        if (box.cell != Box::kUnnamed) {
            const bool active = IsActive(box.cell);
            names = std::max(names, active ? Names::SomeActive : Names::AllInactive);
            if (!active) return std::nullopt;
            if (context_.neededHeight) shown.height = context_.neededHeight(box.cell);
        }
        if (!box.IsStack()) return shown;

        Names inside = Names::None;
        for (const Row& row : box.rows) {
            // The height of a stack is not its total but the default for the rows in it, handed
            // down until a nested stack sets another.
            if (auto shownRow = SelectRow(row, box.height.value_or(rowHeight), inside)) {
                shown.height += shownRow->height;
                shown.rows.push_back(std::move(*shownRow));
            }
        }
        names = std::max(names, inside);
        // A stack whose named cells are all inactive goes, along with its unnamed headings. One
        // without any named cell stays.
        if (shown.rows.empty() || inside == Names::AllInactive) return std::nullopt;
        return shown;
    }

private:
    std::optional<ShownRow> SelectRow(const Row& row, double rowHeight, Names& names) const {
        if (!Holds(row.options)) return std::nullopt;
        ShownRow shown{&row};
        Names inside = Names::None;
        for (const Box& box : row.boxes) {
            if (auto shownBox = Select(box, rowHeight, inside)) shown.boxes.push_back(std::move(*shownBox));
        }
        const bool hasStack =
            std::ranges::any_of(shown.boxes, [](const ShownBox& box) { return box.box->IsStack(); });
        const Box& last = row.boxes.back();
        // True when the row ends in a stack that its conditions allow but no stack is left to
        // show, so what remains are labels beside nothing.
        const bool onlyHeadings = last.IsStack() && !last.Floats() && Holds(last) && !hasStack;
        // Lowers SomeActive to AllInactive. In '@a | { @b }' with a active and b inactive, the row
        // is dropped and a does not keep the surrounding stack alive.
        if (onlyHeadings) inside = std::min(inside, Names::AllInactive);
        names = std::max(names, inside);
        if (shown.boxes.empty() || onlyHeadings || inside == Names::AllInactive) return std::nullopt;

        // A row that follows other cells keeps its stack, as an active cell does.
        if (std::ranges::count(row.options.conditions, Condition::Subject::Cells, &Condition::subject))
            names = Names::SomeActive;
        const std::optional<double> fixed = row.options.height;
        shown.height = fixed.value_or(0);
        for (const ShownBox& box : shown.boxes) {
            if (box.box->Floats() || (fixed && box.box->IsStack())) continue;
            // A fixed height is a minimum for cells but overrules stacks: with h=8 a cell that
            // needs 10 makes the row 10, while a stack of 24 is squeezed into 8. Without it, a row
            // with a stack takes the greatest need, and other rows are at least rowHeight.
            shown.height = std::max({shown.height, box.height, fixed || hasStack ? 0 : rowHeight});
        }
        // A row with nothing but floating boxes may stay at height 0 and so takes no room in its
        // stack.
        if (shown.height == 0 && !std::ranges::all_of(shown.boxes, &Box::Floats, &ShownBox::box))
            shown.height = rowHeight;
        return shown;
    }

    bool IsActive(int cell) const { return !context_.isActive || context_.isActive(cell); }

    bool Holds(const Box& box) const {
        // All conditions must hold, and a box without any is shown. The comparison with negated
        // flips the result of a negated condition.
        return std::ranges::all_of(box.conditions, [this](const Condition& condition) {
            return Matches(condition) != condition.negated;
        });
    }

    bool Matches(const Condition& condition) const {
        if (condition.subject == Condition::Subject::Cells)
            return std::ranges::any_of(condition.values, [this](int cell) { return IsActive(cell); });
        int subject = context_.templateId;
        if (condition.subject == Condition::Subject::Variant) {
            // With element 7, a variant of 12 is compared as 12, while 0 or a missing function
            // leaves 7 itself.
            const int variant = context_.variantOf ? context_.variantOf(condition.element) : 0;
            subject = variant ? variant : condition.element;
        }
        return std::ranges::count(condition.values, subject) != 0;
    }

    const Context& context_;
};

// What a box is given by the row or stack around it.
struct Frame {
    Rect rect;
    Sides<Rule> rules;
    Style style;
};

template <class T>
void Override(std::optional<T>& inherited, const std::optional<T>& own) {
    if (own) inherited = own;
}

// Works on a copy, so what one box sets for itself does not reach its neighbours.
Frame Enter(Frame frame, const Box& box) {
    frame.rules = {box.rules.left.value_or(frame.rules.left), box.rules.top.value_or(frame.rules.top),
                   box.rules.right.value_or(frame.rules.right),
                   box.rules.bottom.value_or(frame.rules.bottom)};
    Override(frame.style.align, box.style.align);
    Override(frame.style.verticalAlign, box.style.verticalAlign);
    Override(frame.style.fontSize, box.style.fontSize);
    Override(frame.style.padding, box.style.padding);
    Override(frame.style.shaded, box.style.shaded);
    return frame;
}

PlacedCell PlaceCell(const Box& box, const Frame& frame) {
    const bool left = box.text.empty() || box.wrap;
    PlacedCell cell{.box = &box,
                    .rect = frame.rect,
                    .rules = frame.rules,
                    .align = frame.style.align.value_or(left ? Align::Left : Align::Center),
                    .verticalAlign = frame.style.verticalAlign.value_or(VerticalAlign::Middle),
                    .fontSize = frame.style.fontSize.value_or(kDefaultFontSize),
                    .padding = frame.style.padding.value_or(kDefaultPadding),
                    .shaded = frame.style.shaded.value_or(false)};
    // The fields share the height evenly from the top: three fields in a cell 12 high get 4 each.
    Rect line = frame.rect;
    for (const int id : box.fields) {
        line.bottom = line.top + frame.rect.Height() / box.fields.size();
        cell.fields.push_back({id, line});
        line.top = line.bottom;
    }
    return cell;
}

void PlaceBox(const ShownBox& shown, Frame frame, std::vector<PlacedCell>& cells);

void PlaceFloating(const ShownBox& shown, const Frame& row, std::vector<PlacedCell>& cells) {
    const Box& box = *shown.box;
    Rect rect{row.rect.left + box.x.value_or(0), row.rect.top + box.y.value_or(0)};
    // Without a width the box reaches to the row's right edge, and has width 0 if it starts beyond
    // it.
    rect.right = box.width ? rect.left + *box.width : std::max(rect.left, row.rect.right);
    // A row of floating boxes alone can have height 0, which would make its cells invisible.
    const double ownRow = row.rect.Height() > 0 ? row.rect.Height() : kDefaultRowHeight;
    rect.bottom = rect.top + (box.IsStack() ? shown.height : box.height.value_or(ownRow));
    // The empty rules keep the row's borders off a floating box; it has just those it sets itself.
    // The style is still inherited.
    PlaceBox(shown, {rect, {}, row.style}, cells);
}

void PlaceRow(const ShownRow& shown, Frame row, std::vector<PlacedCell>& cells) {
    row = Enter(row, shown.row->options);
    double fixed = 0, shares = 0;
    const Box* last = nullptr;
    for (const ShownBox& box : shown.boxes) {
        if (box.box->Floats()) continue;
        last = box.box;
        fixed += last->width.value_or(0);
        shares += last->width ? 0 : last->share;
    }
    const double room = row.rect.Width();
    // Fixed widths of 60 and 60 in a row of 100 shrink to 50 each, and boxes with shares then get
    // nothing. With 40 fixed, shares of 1 and 2 divide the other 60 into 20 and 40.
    const double shrink = fixed > room ? room / fixed : 1;
    const double spare = std::max(room - fixed, 0.0);

    Frame frame = row;
    frame.rect.right = row.rect.left;
    const Box* before = nullptr;
    for (const ShownBox& next : shown.boxes) {
        const Box& box = *next.box;
        if (box.Floats()) {
            PlaceFloating(next, row, cells);
            continue;
        }
        const double width = box.width ? *box.width * shrink : spare * box.share / shares;
        frame.rect.left = frame.rect.right;
        // The last box that does not float takes all that remains, even beyond its own width, so
        // the row ends flush at the right despite rounding.
        frame.rect.right = &box == last ? row.rect.right : std::min(frame.rect.left + width, row.rect.right);
        // The first box keeps the row's left rule. Later ones go by the separator written before
        // them, even if the box in between is hidden, and yield to a right rule that the previous
        // box set itself.
        if (before) frame.rules.left = box.ruledBefore && !before->rules.right ? Rule::Thin : Rule::None;
        frame.rules.right = &box == last ? row.rules.right : Rule::None;
        PlaceBox(next, frame, cells);
        before = &box;
    }
}

void PlaceBox(const ShownBox& shown, Frame frame, std::vector<PlacedCell>& cells) {
    frame = Enter(frame, *shown.box);
    if (!shown.box->IsStack()) return cells.push_back(PlaceCell(*shown.box, frame));

    const auto stretching =
        std::ranges::count_if(shown.rows, [](const ShownRow& row) { return row.row->options.stretches; });
    // Two rows of 6 in a frame of 18 become 9 each by scaling. If one of them stretches, the scale
    // is 1 and that row takes the spare 6, giving 6 and 12. A frame that is too low squeezes all
    // rows alike.
    const double spare = stretching ? std::max(frame.rect.Height() - shown.height, 0.0) : 0;
    const double scale = shown.height > 0 ? (frame.rect.Height() - spare) / shown.height : 0;
    Frame row = frame;
    row.rect.bottom = frame.rect.top;
    for (const ShownRow& next : shown.rows) {
        const bool last = &next == &shown.rows.back();
        const double height = next.height * scale + (next.row->options.stretches ? spare / stretching : 0);
        row.rect.top = row.rect.bottom;
        row.rect.bottom = last ? frame.rect.bottom : std::min(row.rect.top + height, frame.rect.bottom);
        row.rules.bottom = last ? frame.rules.bottom : Rule::None;
        PlaceRow(next, row, cells);
        // Prepares the rule above the next row, or none if this row draws its own bottom rule. A
        // row of height 0 changes nothing, so the row after it still gets the rule that was due
        // here.
        if (next.height > 0)
            row.rules.top =
                next.row->options.rules.bottom ? Rule::None : shown.box->rowRule.value_or(Rule::Thin);
    }
}

}  // namespace

Placement Place(const Sheet& sheet, const Context& context) {
    const Box& root = sheet.root;
    Names names = Names::None;
    // Nothing is shown for a sheet without rows or with all of them dropped; the bounds then have
    // height 0 and there are no cells.
    const auto shown =
        root.IsStack() ? Selector(context).Select(root, kDefaultRowHeight, names) : std::nullopt;
    const double left = root.x.value_or(0), top = root.y.value_or(0);
    Placement placement{{left, top, left + root.width.value_or(0), top + (shown ? shown->height : 0)}};
    if (shown) PlaceBox(*shown, {placement.bounds}, placement.cells);
    return placement;
}

}  // namespace layout
