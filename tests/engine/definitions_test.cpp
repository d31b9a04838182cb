/*
 * Lays out and composes the page definitions in the print folder and checks the geometry that
 * results. One test places each matching definition under each template and measures its bounds.
 * The other puts marks into the fields that lie over printed text, composes the page and hands it
 * to ExpectMarksClear, which compares rings and ticks with the character boxes from Glyphs. The
 * failure texts carry the file, template and variant, since one test body runs through all
 * combinations.
 */
#include <cmath>

#include "base/handles.h"
#include "host/engine/page/bundle.h"
#include "host/engine/page/composer.h"
#include "host/engine/page/definition.h"
#include "host/engine/page/text_setting.h"
#include "host/layout/placement.h"
#include "tests/support/fake_add_in.h"
#include "util/text/format.h"

namespace {

using engine::Page;
using layout::Rect;

constexpr int kTemplates[] = {0, 2504, 2505, 2506, 2507, 2508, 2509, 2510};

TEST(PageDefinitions, FitTheirPaperInEveryTemplate) {
    constexpr double kFormWidth = 180;  // as the template file says
    constexpr double kGreatestHeight = 274;
    WIN32_FIND_DATAA found;
    const UniqueOf<HANDLE, FindClose> search(
        FindFirstFileA((PrintFolder() + "\\Todokede*.rfd").c_str(), &found));
    // Without a match, found is not filled in, so the loop below must not start.
    ASSERT_NE(search.get(), INVALID_HANDLE_VALUE);
    // FindFirstFileA has already delivered the first name, so the body runs before the next one is
    // asked for.
    do {
        const layout::Sheet sheet = engine::ReadDefinition(PrintFolder(), found.cFileName);
        for (const int id : kTemplates) {
            const layout::Rect bounds = layout::Place(sheet, {.templateId = id}).bounds;
            EXPECT_EQ(bounds.right, kFormWidth) << found.cFileName;
            EXPECT_LE(bounds.bottom, kGreatestHeight) << found.cFileName << " in template " << id;
        }
    } while (FindNextFileA(search.get(), &found));
}

// Space left between a mark and what it must not touch.
constexpr double kClearance = 0.2;
// The part of a "□" that its rules take, on each side.
constexpr double kBoxEdge = 0.12;

struct Ellipse {
    engine::Point center;
    engine::Extent radii;

    // Of the point of the rectangle nearest to the centre, or farthest from it, where the ellipse is 1.
    double Reach(const Rect& rect, bool farthest) const {
        // The two axes can be solved apart because the rectangle is upright. Where the centre lies
        // between the two sides, the clamp returns the centre itself and the nearest distance on
        // that axis is 0.
        const auto along = [farthest](double low, double high, double middle, double radius) {
            const double closest = std::clamp(middle, low, high);
            const double remotest = std::abs(low - middle) > std::abs(high - middle) ? low : high;
            return ((farthest ? remotest : closest) - middle) / radius;
        };
        return std::hypot(along(rect.left, rect.right, center.x, radii.width),
                          along(rect.top, rect.bottom, center.y, radii.height));
    }
};

// A negative amount shrinks the rectangle; the tick check relies on that.
Rect Widened(Rect rect, double by) {
    return {rect.left - by, rect.top - by, rect.right + by, rect.bottom + by};
}
bool Holds(const Rect& outer, const Rect& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// Each character of the page, with its run.
std::vector<std::pair<Rect, const engine::TextRun*>> Glyphs(const Page& page) {
    // The boxes are worked out again from the runs by adding up character widths. The run pointers
    // lead into the page, which has to outlive the list.
    std::vector<std::pair<Rect, const engine::TextRun*>> glyphs;
    for (const engine::TextRun& run : page.runs) {
        double left = run.baseline.x;
        for (const std::string_view character : engine::Characters(run.text)) {
            const double right = left + engine::TextWidth(character, run.size);
            // A box is as high as the type size: kAscent of it above the baseline and the rest
            // below.
            glyphs.push_back({{left, run.baseline.y - engine::kAscent * run.size, right,
                               run.baseline.y + (1 - engine::kAscent) * run.size},
                              &run});
            // Spacing moves the next character but belongs to no box.
            left = right + run.spacing;
        }
    }
    return glyphs;
}

// Every mark of the page stands clear: a ring of all characters but those it rings, and of every rule; a
// tick inside the rules of its box.
void ExpectMarksClear(const Page& page, const std::string& where) {
    const auto glyphs = Glyphs(page);
    for (const engine::Ring& ring : page.rings) {
        const Ellipse ellipse{ring.center, ring.radii};
        // An ellipse scaled by this factor stays the clearance and half the stroke away from the
        // ring. Radii of 3 by 2 and a thickness of 0.2 give 1 - 0.3 / 2 = 0.85. The smaller radius
        // sets the factor, because the gap is narrowest there.
        const double inner =
            1 - (kClearance + ring.thickness / 2) / std::min(ring.radii.width, ring.radii.height);
        int ringed = 0;
        for (const auto& [glyph, run] : glyphs) {
            const Rect clear = Widened(glyph, kClearance + ring.thickness / 2);
            // A character passes if it is wholly inside the scaled ellipse or wholly outside the
            // ring with its margin. Anything between the two touches the stroke.
            const bool inside = ellipse.Reach(glyph, /*farthest=*/true) <= inner;
            ringed += inside;
            EXPECT_TRUE(inside || ellipse.Reach(clear, /*farthest=*/false) >= 1)
                << where << ": the ring at " << ring.center.x << ", " << ring.center.y << " ("
                << ring.radii.width << " by " << ring.radii.height << ") cuts through " << ToUtf8(run->text);
        }
        // A ring around empty paper would pass the loop above, so the characters inside are
        // counted.
        EXPECT_GT(ringed, 0) << where << ": the ring at " << ring.center.x << ", " << ring.center.y
                             << " holds no word";
        for (const engine::Rule& rule : page.rules) {
            if (rule.color != RGB(0, 0, 0)) continue;  // the ground of a shaded cell
            // A rule is a line without width here, so half its own thickness is added to the
            // margin. A rule of 0.2 and a ring of 0.3 give 0.1 + 0.15 + 0.2 = 0.45 on each side.
            const Rect line = Widened({rule.from.x, rule.from.y, rule.to.x, rule.to.y},
                                      rule.thickness / 2 + ring.thickness / 2 + kClearance);
            EXPECT_GE(ellipse.Reach(line, /*farthest=*/false), 1)
                << where << ": the ring at " << ring.center.x << ", " << ring.center.y
                << " crosses a rule at " << rule.from.x << ", " << rule.from.y;
        }
    }
    for (const auto& [tick, run] : glyphs) {
        if (run->face != engine::Face::Gothic || run->text != "レ") continue;
        const auto box = std::ranges::find_if(
            glyphs, [&](const auto& glyph) { return glyph.second->text == "□" && Holds(glyph.first, tick); });
        // This leaves the function before box is dereferenced; the calling test goes on with its
        // next page.
        ASSERT_NE(box, glyphs.end()) << where << ": a tick outside its box";
        EXPECT_TRUE(Holds(Widened(box->first, -kBoxEdge * box->second->size), tick))
            << where << ": the tick at " << tick.left << ", " << tick.top << " lies on the edges of its box";
    }
}

// The variants that a sheet asks about, each of an element and a value.
void CollectVariants(const layout::Box& box, std::vector<std::pair<int, int>>& variants) {
    // Options of a row and boxes inside it are searched as well. A pair asked about twice is
    // listed twice, which only repeats a check.
    for (const layout::Condition& condition : box.conditions) {
        if (condition.subject != layout::Condition::Subject::Variant) continue;
        for (const int value : condition.values) variants.emplace_back(condition.element, value);
    }
    for (const layout::Row& row : box.rows) {
        CollectVariants(row.options, variants);
        for (const layout::Box& inner : row.boxes) CollectVariants(inner, variants);
    }
}

// With every choice chosen at once, in every template and with each variant: a word over which a field
// lies is ringed, and a "□" ticked.
TEST(PageDefinitions, RingEachWordAndTickEachBoxClearOfTheirText) {
    const std::string bundle = PrintFolder() + "\\Todokede.rfb";
    for (const engine::BundleEntry& entry : engine::ReadBundle(bundle)) {
        if (entry.style != engine::PageStyle::Plain) continue;
        const layout::Sheet sheet = engine::ReadDefinition(PrintFolder(), entry.pageFile);
        // This first pair gives a sheet that asks about no variant one pass too.
        std::vector<std::pair<int, int>> variants = {{0, 0}};
        CollectVariants(sheet.root, variants);
        for (const int id : kTemplates) {
            for (const auto& [element, variant] : variants) {
                // A new provider for each combination keeps the marks and variants of the last one
                // out.
                const auto provider = MakeCom<FakeProvider>();
                const auto controller = MakeCom<FakeController>();
                provider->templateId = id;
                provider->variants[element] = variant;
                // This placement only tells which fields lie over a text. The page that is checked
                // comes from ComposePage, which gets the same template and variant through the
                // provider.
                const layout::Placement placement = layout::Place(
                    sheet,
                    {.templateId = id, .variantOf = [&](int asked) { return provider->variants[asked]; }});
                for (const layout::PlacedCell& cell : placement.cells) {
                    for (const layout::PlacedField& field : cell.fields) {
                        // The sheet's text is UTF-8, so the literal is converted for the
                        // comparison. Fields in cells without text stay unset.
                        if (!cell.box->text.empty())
                            provider->values[field.id] = cell.box->text == ToUtf8("□") ? "レ" : "○";
                    }
                }
                PrintSettings settings = SampleSettings();
                const engine::ComposedPage page = engine::ComposePage(
                    {PrintFolder(), bundle, entry.definition, settings.layout}, *provider, *controller);
                ExpectMarksClear(page.page, Format("%s in template %d with %d:%d", entry.pageFile.c_str(), id,
                                                   element, variant));
            }
        }
    }
}

}  // namespace
