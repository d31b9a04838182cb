#include "host/kit/body/body_grid.h"

#include <algorithm>
#include <cmath>

#include "host/common/host_files.h"
#include "host/layout/parser.h"
#include "host/layout/tokens.h"

namespace kit {

BodyGrid::BodyGrid(const ControlTemplate& control, HWND window)
    : sheet_(layout::Parse(control.name,
                           [&](const std::string& name) { return ReadModuleData(control.module, name); })),
      places_(sheet_.cells.size()) {
    for (const layout::NamedCell& definition : sheet_.cells) {
        byName_[definition.name] = Count();
        cells_.push_back(MakeCom<BodyCell>(definition, window));
    }
    const std::string file = control.properties.empty() ? "" : control.properties.front();
    const auto text = file.empty() ? std::string() : ReadModuleData(control.module, file);
    if (!text) throw layout::Error(file, 1, "the file cannot be read");
    ReadTabOrder(file, *text);
}

// Cells that the text leaves out follow in the order of the layout, so that none is out of reach.
void BodyGrid::ReadTabOrder(const std::string& file, const std::string& text) {
    constexpr int kMaxRange = 1000;
    std::vector<bool> listed(cells_.size());
    const auto add = [&](int cell) {
        if (cell == kNoCell || listed[cell]) return;
        listed[cell] = true;
        tabOrder_.push_back(cell);
    };
    for (const layout::Token& token : layout::Tokenize(file, text)) {
        if (token.kind == layout::Token::Kind::Punctuation) continue;
        const size_t dash = token.value.find('-');
        const std::string first = token.value.substr(0, dash), last = token.value.substr(dash + 1);
        if (Find(first) == kNoCell || Find(last) == kNoCell)
            token.Fail("there is no cell '" + token.value + "'");
        add(Find(first));
        if (dash == std::string::npos) continue;
        const bool numbered = layout::IsWholeNumber(first) && layout::IsWholeNumber(last);
        const int steps = numbered ? std::stoi(last) - std::stoi(first) : 0;
        if (steps <= 0 || steps > kMaxRange) token.Fail("'" + token.value + "' is not a range");
        for (int step = 1; step <= steps; ++step) add(Find(layout::CountOn(first, step)));
    }
    for (const layout::PlacedCell& placed : layout::Place(sheet_, {}).cells) add(placed.box->cell);
    for (int cell = 0; cell < Count(); ++cell) add(cell);
}

int BodyGrid::Find(const std::string& name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? kNoCell : found->second;
}

int BodyGrid::Scale(double length) const { return std::lround(length * zoom_ / 100); }

RECT BodyGrid::Scale(const layout::Rect& rect) const {
    return {Scale(rect.left), Scale(rect.top), Scale(rect.right), Scale(rect.bottom)};
}

double BodyGrid::NeededHeight(int cell) const {
    constexpr int kMargins = 8;
    const auto breaks = std::ranges::count(Cell(cell).Shown().text, L'\n');
    return breaks ? (breaks + 1) * kBodyLineHeight + kMargins : 0;
}

void BodyGrid::Place() {
    placement_ = layout::Place(sheet_, {.isActive = [this](int cell) { return Cell(cell).active; },
                                        .neededHeight = [this](int cell) { return NeededHeight(cell); }});
    std::ranges::fill(places_, nullptr);
    for (const layout::PlacedCell& placed : placement_.cells) {
        if (placed.box->cell != layout::Box::kUnnamed) places_[placed.box->cell] = &placed;
    }
}

// The right and bottom rules lie just outside their cells.
SIZE BodyGrid::Size() const {
    return {Scale(placement_.bounds.right) + 1, Scale(placement_.bounds.bottom) + 1};
}

std::optional<RECT> BodyGrid::RectOf(int cell) const {
    if (cell == kNoCell || !places_[cell]) return std::nullopt;
    return Scale(places_[cell]->rect);
}

int BodyGrid::CellAt(POINT point) const {
    for (int cell = 0; cell < Count(); ++cell) {
        if (const auto rect = RectOf(cell); rect && PtInRect(&*rect, point)) return cell;
    }
    return kNoCell;
}

bool BodyGrid::IsStop(int cell) const {
    return cell != kNoCell && places_[cell] && Cell(cell).CanTakeFocus();
}

int BodyGrid::NextStop(int from, bool forward) const {
    const int step = forward ? 1 : -1;
    int at = std::ranges::find(tabOrder_, from) - tabOrder_.begin();
    if (from == kNoCell && forward) at = -1;
    for (at += step; at >= 0 && at < std::ssize(tabOrder_); at += step) {
        if (IsStop(tabOrder_[at])) return tabOrder_[at];
    }
    return kNoCell;
}

// The nearest row comes first, and within it the nearest left edge.
int BodyGrid::StopAboveOrBelow(int from, bool below) const {
    const auto origin = RectOf(from);
    if (!origin) return kNoCell;
    int best = kNoCell;
    std::pair<LONG, LONG> least;
    for (int cell = 0; cell < Count(); ++cell) {
        if (cell == from || !IsStop(cell)) continue;
        const RECT rect = *RectOf(cell);
        const std::pair distance(below ? rect.top - origin->bottom : origin->top - rect.bottom,
                                 std::abs(rect.left - origin->left));
        if (distance.first < 0 || (best != kNoCell && distance >= least)) continue;
        best = cell;
        least = distance;
    }
    return best;
}

}  // namespace kit
