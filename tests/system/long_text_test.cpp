// Every text that the host lets an item hold prints readably in each of its boxes on paper, in every
// edition and for either filer: no text on a page is smaller than the smallest size.
#include <gmock/gmock.h>

#include <cfloat>
#include <set>

#include "forms/common/form_tables.h"
#include "forms/form_list.h"
#include "host/engine/page/composer.h"
#include "host/engine/page/definition.h"
#include "host/engine/page/text_setting.h"
#include "host/layout/placement.h"
#include "host/services/catalog/form_catalog.h"
#include "tests/support/fake_add_in.h"
#include "tests/system/editions.h"
#include "util/text/format.h"

namespace {

// A text of as many half-width letters takes the room of one of full-width characters of the same bytes.
constexpr char kLetter = 'W';
// The rounding of a size to tenths of a point.
constexpr double kTolerance = 0.05 * engine::kMmPerPoint;

class LongTexts : public testing::TestWithParam<const TodokedeForm*> {
protected:
    std::set<int> Editions() const { return EditionsOnAnyOffer(form_); }

    // The page with every text of the fields in `values`, and the fields placed on it.
    engine::ComposedPage Compose(int edition, bool corporation, const std::map<int, std::string>& values,
                                 layout::Placement* placement = nullptr) const {
        const auto provider = MakeCom<FakeProvider>();
        // The add-in's font fit is left out: the page takes no size below the smallest from it.
        const auto controller = MakeCom<FakeController>();
        // As the handler answers the engine.
        provider->templateId = TemplateOf(form_, edition, corporation);
        for (const ElementVariant& row : form_.print.variants)
            provider->variants[row.element] = VariantOf(form_, row.element, edition, corporation);
        provider->values = values;
        const std::string definition = Format("Todokede%s.rfd", form_.number);
        if (placement) {
            *placement = layout::Place(
                sheet_, {.templateId = provider->templateId,
                         .variantOf = [&](int element) { return provider->variants[element]; }});
        }
        return engine::ComposePage(
            {PrintFolder(), PrintFolder() + "\\Todokede.rfb", definition, settings_.layout}, *provider,
            *controller);
    }

    // Of the values whose baseline lies there.
    static double Smallest(const engine::Page& page, const layout::Rect& within) {
        double smallest = DBL_MAX;
        for (const engine::TextRun& run : page.runs) {
            const engine::Point at = run.baseline;
            if (run.face == engine::Face::Gothic && at.x >= within.left && at.x <= within.right &&
                at.y >= within.top && at.y <= within.bottom)
                smallest = std::min(smallest, run.size);
        }
        return smallest;
    }

    // The most bytes of the field that print no smaller than the smallest size.
    std::size_t Room(int edition, bool corporation, int field, std::size_t bytes) const {
        std::size_t fits = 0;
        while (fits < bytes) {
            const std::size_t tried = (fits + bytes + 1) / 2;
            const engine::Page page =
                Compose(edition, corporation, {{field, std::string(tried, kLetter)}}).page;
            if (Smallest(page, {-DBL_MAX, -DBL_MAX, DBL_MAX, DBL_MAX}) >=
                engine::kSmallestSize - kTolerance) {
                fits = tried;
            } else {
                bytes = tried - 1;
            }
        }
        return fits;
    }

    const TodokedeFormInfo& form_ = *GetParam()->info;
    const services::FormDefinition& items_ = *services::FindForm(
        [this](const services::FormDefinition& each) { return each.entry.number == form_.number; });
    const layout::Sheet sheet_ =
        engine::ReadDefinition(PrintFolder(), Format("Todokede%s.rfd", form_.number));
    const PrintSettings settings_ = SampleSettings();
};

TEST_P(LongTexts, PrintNoSmallerThanTheSmallestSize) {
    const auto joined = [this](int item) { return std::ranges::count(form_.print.joinedItems, item) > 0; };
    for (const int edition : Editions()) {
        for (const bool corporation : {true, false}) {
            SCOPED_TRACE(Format("edition %d, %s", edition, corporation ? "corporation" : "individual"));
            std::map<int, std::string> values;
            std::map<int, std::size_t> limits;
            for (const auto& [field, item] : FieldItems(form_, edition, corporation)) {
                std::size_t limit = 0;
                for (const int part : {item, joined(item) ? item + 1 : 0}) {
                    const services::ItemDefinition* definition = items_.Find(part);
                    if (definition &&
                        (definition->kind == ItemKind::Text || definition->kind == ItemKind::LongText))
                        limit += definition->TextLimit();
                }
                if (limit == 0) continue;
                values[field] = std::string(limit, kLetter);
                limits[field] = limit;
            }
            layout::Placement placement;
            const engine::ComposedPage page = Compose(edition, corporation, values, &placement);
            for (const layout::PlacedCell& cell : placement.cells) {
                for (const layout::PlacedField& placed : cell.fields) {
                    if (!limits.contains(placed.id)) continue;
                    const double size = Smallest(page.page, placed.rect);
                    if (size >= engine::kSmallestSize - kTolerance) continue;
                    ADD_FAILURE() << "field " << placed.id << " of item "
                                  << FieldItems(form_, edition, corporation)[placed.id] << " prints at "
                                  << size / engine::kMmPerPoint << " pt; it takes "
                                  << Room(edition, corporation, placed.id, limits[placed.id]) << " of the "
                                  << limits[placed.id] << " bytes that the item holds";
                }
            }
            for (const engine::TextRun& run : page.page.runs) {
                if (run.face != engine::Face::Mincho) continue;
                EXPECT_GE(run.size, engine::kSmallestSize - kTolerance) << "fixed text " << ToUtf8(run.text);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, LongTexts, testing::ValuesIn(TodokedeForms()),
                         [](const auto& form) { return std::string("Form") + form.param->number; });

}  // namespace
