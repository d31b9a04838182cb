// Any layout text is refused with its file and line, or is placed with sound rectangles under any context.
// What follows a form feed is the text of every included file.
#include <cmath>
#include <set>

#include "host/layout/parser.h"
#include "host/layout/placement.h"
#include "tests/fuzz/fuzz.h"

namespace {

using namespace layout;

// The loader below knows the main text by this name; any other name asks for the included text.
constexpr char kMainFile[] = "<main>";
// Contains takes it as a distance at each edge, the area check as a share of the whole area.
constexpr double kSlack = 1e-6;

// An infinite width would pass the comparison with zero, so finiteness is asked separately. A
// width or height of zero is sound.
bool IsSound(const Rect& rect) {
    return std::isfinite(rect.Width()) && std::isfinite(rect.Height()) && rect.Width() >= 0 &&
           rect.Height() >= 0;
}

bool Contains(const Rect& outer, const Rect& inner) {
    return inner.left >= outer.left - kSlack && inner.top >= outer.top - kSlack &&
           inner.right <= outer.right + kSlack && inner.bottom <= outer.bottom + kSlack;
}

// The cells that neither float nor lie in a stack that does.
void CollectFixed(const Box& stack, std::set<const Box*>& fixed) {
    for (const Row& row : stack.rows) {
        for (const Box& box : row.boxes) {
            // Skipping before the descent leaves out everything inside a floating stack too, even
            // boxes that do not float themselves.
            if (box.Floats()) continue;
            fixed.insert(&box);
            CollectFixed(box, fixed);
        }
    }
}

void CheckPlacement(const Sheet& sheet, const Context& context) {
    std::set<const Box*> fixed;
    CollectFixed(sheet.root, fixed);
    const Placement placement = Place(sheet, context);
    REQUIRE(IsSound(placement.bounds));

    std::set<int> shown;
    double covered = 0;
    for (const PlacedCell& cell : placement.cells) {
        REQUIRE(IsSound(cell.rect));
        for (const PlacedField& field : cell.fields)
            REQUIRE(IsSound(field.rect) && Contains(cell.rect, field.rect));
        // Cells are matched by address, so the sheet must stay as it is from CollectFixed on.
        // Floating cells are exempt from the bounds and from the area sum.
        if (fixed.contains(cell.box)) {
            REQUIRE(Contains(placement.bounds, cell.rect));
            covered += cell.rect.Width() * cell.rect.Height();
        }
        const int named = cell.box->cell;
        if (named == Box::kUnnamed) continue;
        // A second insert of the same index fails, so a named cell may be placed at most once;
        // unnamed ones may recur.
        REQUIRE(named >= 0 && named < std::ssize(sheet.cells) && shown.insert(named).second);
        REQUIRE(!context.isActive || context.isActive(named));
    }
    // More than the whole sheet means that cells overlap.
    REQUIRE(covered <= placement.bounds.Width() * placement.bounds.Height() * (1 + kSlack));
}

std::optional<Sheet> TryParse(const std::string& text) {
    // Without a form feed the search gives npos, which the minimum turns into the text's size: the
    // main file is then the whole text.
    const size_t feed = std::min(text.find('\f'), text.size());
    try {
        return Parse(kMainFile, [&](const std::string& name) -> std::optional<std::string> {
            if (name == kMainFile) return text.substr(0, feed);
            REQUIRE(!name.starts_with('/') && name.find("..") == name.npos &&
                    name.find_first_of("\\:") == name.npos);
            // Every included name gets the same text, so an include can include itself. A form
            // feed at the very end gives an empty file, not a missing one.
            return feed < text.size() ? std::optional(text.substr(feed + 1)) : std::nullopt;
        });
    } catch (const Error& error) {
        int line = 0;
        // The file name is matched but not stored, so a result of one means that the line number
        // was read.
        REQUIRE(std::sscanf(error.what(), "%*[^:]:%d: ", &line) == 1);
        REQUIRE(line >= 1 && line <= std::ranges::count(text, '\n') + 1);
        return std::nullopt;
    }
}

}  // namespace

FUZZ_TARGET(input) {
    const std::string text = input.ConsumeRemainingBytesAsString();
    const auto sheet = TryParse(text);
    if (!sheet) return;
    CheckPlacement(*sheet, {});

    const size_t bits = std::hash<std::string>()(text);
    // Cells 0 and 64 share a bit. The needed height takes the next cell's bit, so it does not
    // simply follow whether the cell is active.
    const auto bit = [bits](int index) { return (bits >> index % 64 & 1) != 0; };
    constexpr int kFirstTemplate = 2500;
    CheckPlacement(*sheet, {.templateId = kFirstTemplate + static_cast<int>(bits % 16),
                            .variantOf = [&](int element) { return bit(element) ? element + 1 : 0; },
                            .isActive = bit,
                            .neededHeight = [&](int cell) { return bit(cell + 1) ? 40.0 : 0.0; }});
}
