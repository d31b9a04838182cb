// The captions that name the value cells in a message hold to the bodies as the host lays them out: in
// every edition each cell that shows a value has one, the user reads it beside the cell and no other that
// names cells stands nearer at its left, its part is the nearest at its right, and no two value captions of
// an edition read alike.
#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <set>

#include "base/handles.h"
#include "forms/common/form_tables.h"
#include "forms/form_list.h"
#include "host/common/host_files.h"
#include "host/layout/parser.h"
#include "host/layout/placement.h"
#include "tests/system/editions.h"
#include "util/system/resource_module.h"
#include "util/text/format.h"

namespace {

bool SameRows(const layout::Rect& a, const layout::Rect& b) { return a.top < b.bottom && a.bottom > b.top; }
bool SameColumn(const layout::Rect& a, const layout::Rect& b) {
    return a.left == b.left && a.right == b.right;
}
bool OneAboveTheOther(const layout::Rect& a, const layout::Rect& b) {
    return SameColumn(a, b) && (a.bottom == b.top || b.bottom == a.top);
}

class ValueCaptions : public testing::TestWithParam<const TodokedeForm*> {
protected:
    // The bodies of the form, as the host reads them from the module.
    std::vector<layout::Sheet> Bodies() const {
        std::vector<layout::Sheet> bodies;
        const layout::Loader load = [&](const std::string& name) {
            return ReadModuleData(module_.get(), name);
        };
        for (int ordinal = 1;; ++ordinal) {
            const std::string name = BodyName(form_, ordinal);
            if (!load(name)) return bodies;
            bodies.push_back(layout::Parse(name, load));
        }
    }

    // The text of each caption cell as the edition shows it, on one line.
    std::map<std::string, std::string> Texts(int edition, bool corporation) const {
        auto captions = CellCaptions(form_);
        for (const auto& [when, caption] : form_.body.captionChanges) {
            if (when.Holds(edition, corporation)) captions[caption.cell] = caption;
        }
        std::map<std::string, std::string> texts;
        for (const auto& [cell, caption] : captions)
            texts[cell] = OneLineCaption(LoadModuleString(module_.get(), caption.text));
        return texts;
    }

    const TodokedeFormInfo& form_ = *GetParam()->info;
    const UniqueLibrary module_{LoadLibraryExW(L"KvVelnir.dll", /*hFile=*/nullptr, LOAD_LIBRARY_AS_DATAFILE)};
};

// A caption stands on the cell's row or spans it, or stands in the column of the blank captions at its left,
// as 参考事項 heads its lines. A heading may also stand just above or below the caption, as 納税地 below the
// フリガナ that reads it.
TEST_P(ValueCaptions, NameEveryValueCellByACaptionThatTheEditionShowsBesideIt) {
    ASSERT_TRUE(module_);
    const auto items = CellItems(form_);
    const auto bodies = Bodies();
    ASSERT_FALSE(bodies.empty());
    for (const int edition : EditionsOnAnyOffer(form_)) {
        for (const bool corporation : {true, false}) {
            SCOPED_TRACE(Format("edition %d, %s", edition, corporation ? "corporation" : "individual"));
            const auto switched = SwitchedCells(form_, edition, corporation);
            const auto texts = Texts(edition, corporation);
            const auto shows = [&](const std::string& cell) {
                const auto row = switched.find(cell);
                return row == switched.end() || row->second;
            };
            const auto stands = [&](const std::string& cell) {
                const auto text = texts.find(cell);
                return shows(cell) && text != texts.end() && !text->second.empty();
            };
            std::map<std::string, const ValueCaption*> byName;
            for (const layout::Sheet& sheet : bodies) {
                const layout::Placement placement = layout::Place(
                    sheet, {.isActive = [&](int cell) { return shows(sheet.cells[cell].name); }});
                std::map<std::string, layout::Rect> placed;
                for (const layout::PlacedCell& cell : placement.cells) {
                    if (cell.box->cell != layout::Box::kUnnamed)
                        placed[sheet.cells[cell.box->cell].name] = cell.rect;
                }
                // Beside the cell, or in the column of a blank caption that stands at its left on its row.
                const auto beside = [&](const std::string& caption, const layout::Rect& cell) {
                    const auto at = placed.find(caption);
                    if (at == placed.end()) return false;
                    if (SameRows(at->second, cell)) return true;
                    return std::ranges::any_of(placed, [&](const auto& other) {
                        const auto text = texts.find(other.first);
                        return text != texts.end() && text->second.empty() && SameRows(other.second, cell) &&
                               other.second.right <= cell.left && SameColumn(other.second, at->second);
                    });
                };
                // The captions that name the value cells of this sheet in the edition.
                std::set<std::string> naming;
                for (const auto& [cell, rect] : placed) {
                    const auto row = items.contains(cell) ? ValueCaptionOf(form_, cell, stands).row : nullptr;
                    if (row && placed.contains(row->caption)) naming.insert(row->caption);
                }
                // Of those at the cell's left on its rows, the nearest; empty for none.
                const auto nearestAtLeft = [&](const layout::Rect& cell) {
                    std::string nearest;
                    for (const std::string& caption : naming) {
                        const layout::Rect& at = placed.at(caption);
                        if (SameRows(at, cell) && at.right <= cell.left &&
                            (nearest.empty() || at.right > placed.at(nearest).right))
                            nearest = caption;
                    }
                    return nearest;
                };
                for (const auto& [cell, rect] : placed) {
                    if (!items.contains(cell)) continue;
                    const auto [row, place] = ValueCaptionOf(form_, cell, stands);
                    if (!row) {
                        ADD_FAILURE() << "cell " << cell << " has no caption that the edition shows";
                        continue;
                    }
                    EXPECT_TRUE(beside(row->caption, rect))
                        << "cell " << cell << ", caption " << row->caption;
                    // A caption heads the cells at its right up to the next one that names cells, so that a
                    // cell named by another caption of its row is found out.
                    const std::string nearest = nearestAtLeft(rect);
                    EXPECT_TRUE(nearest.empty() || nearest == row->caption)
                        << "cell " << cell << ", caption " << row->caption << ", nearest at its left "
                        << nearest;
                    if (*row->heading) {
                        EXPECT_TRUE(beside(row->heading, rect) ||
                                    (placed.contains(row->heading) && placed.contains(row->caption) &&
                                     OneAboveTheOther(placed.at(row->heading), placed.at(row->caption))))
                            << "cell " << cell << ", heading " << row->heading;
                    }
                    // Its part is the nearest of the row's parts at its right, as 年 follows the year.
                    const auto parts = CellNames(row->parts);
                    if (!parts.empty()) {
                        EXPECT_LT(place, parts.size()) << "cell " << cell;
                        std::string nearestPart;
                        for (const std::string& part : parts) {
                            const auto at = placed.find(part);
                            if (at != placed.end() && SameRows(at->second, rect) &&
                                at->second.left >= rect.right &&
                                (nearestPart.empty() || at->second.left < placed.at(nearestPart).left))
                                nearestPart = part;
                        }
                        EXPECT_TRUE(place < parts.size() && nearestPart == parts[place])
                            << "cell " << cell << ", nearest part at its right " << nearestPart;
                    }
                    // A cell without a part is told by its place among the row's cells, which follow as the
                    // user reads them: each below the one before, or at its right and not below it, as the
                    // months of a quarter follow its period.
                    const auto cells = CellNames(row->cells);
                    const auto before =
                        std::find_if(std::make_reverse_iterator(cells.begin() + place), cells.rend(),
                                     [&](const std::string& other) { return placed.contains(other); });
                    if (before != cells.rend()) {
                        const layout::Rect& earlier = placed.at(*before);
                        EXPECT_TRUE(earlier.bottom <= rect.top ||
                                    (earlier.right <= rect.left && earlier.top <= rect.bottom))
                            << "cell " << cell << " stands before cell " << *before
                            << ", which the row lists first";
                    }
                    const std::string name =
                        (*row->heading ? texts.at(row->heading) + " " : "") + texts.at(row->caption);
                    const auto [named, fresh] = byName.emplace(name, row);
                    EXPECT_TRUE(fresh || named->second == row)
                        << "cell " << cell << ": captions " << named->second->caption << " and "
                        << row->caption << " read alike";
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, ValueCaptions, testing::ValuesIn(TodokedeForms()),
                         [](const auto& form) { return std::string("Form") + form.param->number; });

}  // namespace
