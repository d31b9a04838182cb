/*
 * Checks the way colours travel from the application's colour tables to cell markup, layouts and
 * grids. ColorTable answers lookups from a plain map, and ColoredWindow offers two such tables to
 * the base window's GetColor. The colour managers gather values by state, pair and profile, then
 * push them out in one Apply call. Cells stands in for the receiving layout or grid and logs each
 * call as a line of text, so the tests compare both the values and their order.
 */
#include <gmock/gmock.h>

#include "tests/uikit/strings.h"
#include "uikit/colors/detail_color_manager.h"
#include "uikit/colors/styled_cell_text.h"
#include "uikit/window/nc_window_base.h"
#include "util/text/format.h"

namespace {

using testing::ElementsAre;
using Colors = std::map<int, COLORREF>;

constexpr char kTable[] = "Table";

struct ColorTable : ComObject<INPColorTable> {
    explicit ColorTable(Colors known) : colors(std::move(known)) {}
    int __stdcall GetColor(const char* table, int colorId, COLORREF* color) override {
        // Another table name or an unknown id returns 0 and leaves the output colour untouched.
        if (std::string_view(table) != kTable || !colors.contains(colorId)) return 0;
        *color = colors[colorId];
        return 1;
    }
    int __stdcall SetColorScheme(BSTR) override { return 1; }

    Colors colors;
};

struct ColoredWindow : NCWindowBase {
    explicit ColoredWindow(Colors first = {}, Colors second = {})
        : NCWindowBase(0, nullptr), tableA(MakeCom<ColorTable>(first)), tableB(MakeCom<ColorTable>(second)) {
        // Lets GetColor be called with an id alone; without this name such lookups would not reach
        // kTable.
        SetDefaultColorTableName(kTable);
    }
    ComPtr<INPColorTable> GetColorTableA() override { return tableA.As<INPColorTable>(); }
    ComPtr<INPColorTable> GetColorTableB() override { return tableB.As<INPColorTable>(); }

    ComPtr<ColorTable> tableA, tableB;
};

// Notes every colour it is given, whether as a form body or as a grid.
struct Cells : ComObject<INPKitLayout>, INPKitGrid {
    // The three IUnknown calls go to CountedObject, so the layout and the grid interface share one
    // reference count.
    HRESULT __stdcall QueryInterface(REFIID iid, void** out) override {
        return CountedObject::QueryInterface(iid, out);
    }
    ULONG __stdcall AddRef() override { return CountedObject::AddRef(); }
    ULONG __stdcall Release() override { return CountedObject::Release(); }
    HRESULT __stdcall SetOptionA(int) override { return S_OK; }
    HRESULT __stdcall SetOptionB(int) override { return S_OK; }
    HRESULT __stdcall SetStateColor(int state, int pair, int half, COLORREF color) override {
        // Pair 0 is logged as text and any other as back. The colour is in hex, so 0xB for the
        // first half of state 8 reads "state 8 back[0]=b".
        return Note(Format("state %d %s[%d]=%lx", state, pair == 0 ? "text" : "back", half, color));
    }
    HRESULT __stdcall SetTypeColor(int type, COLORREF color) override {
        return Note(Format("type %d=%lx", type, color));
    }
    HRESULT __stdcall SetStateLineColor(int pair, int state, COLORREF first, COLORREF second, int,
                                        int) override {
        return Note(Format("state %d rule %d=%lx,%lx", state, pair, first, second));
    }
    HRESULT Note(std::string call) {
        calls.push_back(std::move(call));
        // The result is settable, so a test can make the receiver fail after the call has been
        // logged.
        return answer;
    }

    std::vector<std::string> calls;
    HRESULT answer = S_OK;
};

TEST(StyledCellText, MarkupHasTheGroundsThenTheStyleThenTheText) {
    constexpr int kCream = 1, kNavy = 2, kBlack = 3, kUnknown = 4;
    // Markup writes colours as red, green, blue, so RGB(0xFF, 0xEE, 0xCC) appears as ffeecc
    // although the COLORREF value is 0xCCEEFF.
    const auto table =
        MakeCom<ColorTable>(Colors{{kCream, RGB(0xFF, 0xEE, 0xCC)}, {kNavy, RGB(0, 0, 0x80)}, {kBlack, 0}});
    // The ids run ground, text, blank line, top, bottom, left, right. A black entry, value 0, adds
    // no markup, and a text of blanks gets no text colour. An id the table lacks, or a missing
    // string, empties the whole markup instead of dropping one part.
    const struct {
        int textId;
        CellColorIds colors;
        const char* markup;
    } kCases[] = {
        {0, {}, "$hpos:left$"},
        {TestString::Print,
         {kCream, kNavy, kCream, kNavy, kCream, kNavy, kCream},
         "$backcolor:ffeecc$$linecolor:blankline=ffeecc$$linecolor:top=000080$$linecolor:bottom=ffeecc$"
         "$linecolor:left=000080$$linecolor:right=ffeecc$$hpos:left$$textcolor:000080$印刷$textcolor:"
         "resume$"},
        {TestString::Print, {kBlack, kBlack}, "$hpos:left$印刷"},
        {TestString::WideBlanks, {kCream, kNavy}, "$backcolor:ffeecc$$hpos:left$"},
        {TestString::Print, {kCream, kUnknown}, ""},
        {TestString::Missing, {kCream}, ""},
    };
    for (const auto& [textId, colors, markup] : kCases)
        EXPECT_EQ(GetStyledMarkup({textId, "$hpos:left$", colors}, table.Get(), kTable, ModuleInstance()),
                  markup);
}

// No table, or no table name, still leaves the style, unlike an unknown colour id, which leaves
// nothing.
TEST(StyledCellText, WithoutAColorTableOnlyTheStyleIsLeft) {
    const StyledCellText cell(TestString::Print, "$hpos:left$", {1});
    EXPECT_EQ(GetStyledMarkup(cell, nullptr, kTable, ModuleInstance()), "$hpos:left$");
    EXPECT_EQ(GetStyledMarkup(cell, MakeCom<ColorTable>(Colors{}).Get(), "", ModuleInstance()),
              "$hpos:left$");
}

TEST(WindowColors, TheSecondTableHoldsOverTheFirst) {
    ColoredWindow window({{1, 0xA1}, {2, 0xA2}}, {{1, 0xB1}});
    EXPECT_EQ(window.GetColor(1), 0xB1u);
    // Id 2 is only in the first table, which is the fallback when the second has no entry.
    EXPECT_EQ(window.GetColor(2), 0xA2u);
    EXPECT_FALSE(window.GetColor(3));
    EXPECT_FALSE(window.GetColor(1, "Other"));
}

TEST(SubFormColors, ABodyGetsOnlyTheWholePairsOfItsStatesAndProfile) {
    ColoredWindow window;
    CSubFormColorManagerBase manager(window, nullptr);
    manager.SetTypeValue(5, 0xE);
    manager.SetPair(ColorPair::Text, 8, 0xA);
    // kNoColor is accepted but does not erase, so 0xA is still sent below.
    EXPECT_TRUE(manager.SetPair(ColorPair::Text, 8, kNoColor));
    // A body is sent the first half only, so 0xC does not show up in the calls.
    manager.SetPairHalves(ColorPair::Back, 8, 0xB, 0xC);
    manager.SetPair(ColorPair::TopRule, 5, 0xD);
    // Half a pair is not sent at all, so state 5 has a rule but no back colour.
    manager.SetPairHalves(ColorPair::Back, 5, 0xF, kNoColor);
    // State 7 can be set, but a body is not sent it; the grids further down are.
    manager.SetPair(ColorPair::Back, 7, 0xF);
    // Stored under profile 2, which a default apply does not read.
    manager.SetPair(ColorPair::Back, 0, 0xF, /*profile=*/2);
    EXPECT_FALSE(manager.SetPair(ColorPair::Back, 9, 0xF));
    EXPECT_FALSE(manager.SetTypeValue(6, 0xF));

    const auto body = MakeCom<Cells>();
    EXPECT_TRUE(manager.ApplyToLayout(body.Get()));
    // The order is the manager's own, not that of the setters: type 5 was set first and comes
    // last.
    EXPECT_THAT(body->calls,
                ElementsAre("state 5 rule 4=d,d", "state 8 back[0]=b", "state 8 text[0]=a", "type 5=e"));
    body->answer = E_FAIL;
    EXPECT_FALSE(manager.ApplyToLayout(body.Get()));
    EXPECT_FALSE(manager.ApplyToLayout(nullptr));
}

TEST(SubFormColors, AGridGetsSecondHalvesFromStateFourOn) {
    ColoredWindow window;
    CSubFormColorManagerBase manager(window, nullptr);
    for (const int state : {3, 4}) manager.SetPairHalves(ColorPair::Back, state, 0xA, 0xB);
    const auto grid = MakeCom<Cells>();
    EXPECT_TRUE(manager.ApplyToGridA(grid.Get()));
    // State 3 was given a second half too, but only state 4 passes it on. State 4 also goes out
    // first.
    EXPECT_THAT(grid->calls, ElementsAre("state 4 back[0]=a", "state 4 back[1]=b", "state 3 back[0]=a"));
    EXPECT_FALSE(manager.ApplyToGridB(nullptr));
}

TEST(SubFormColors, DetailColorsComeFromTheTableAndTheGround) {
    // Id 15 becomes the rules, 43 and 49 the two back halves, and 3 the type value.
    ColoredWindow window({{3, 0xF}, {15, 0xC}, {43, 0xA}, {49, 0xB}});
    for (const bool onFill : {true, false}) {
        CDetailSubFormColorManager manager(window, nullptr, onFill);
        manager.SetupColors();
        const auto grid = MakeCom<Cells>();
        manager.ApplyToGridB(grid.Get());
        EXPECT_THAT(grid->calls, ElementsAre("state 0 rule 4=c,c", "state 4 rule 4=c,c", "state 1 rule 4=c,c",
                                             "state 5 back[0]=a", "state 5 back[1]=b", "state 8 back[0]=a",
                                             "state 8 back[1]=b", "state 7 back[0]=a", "state 7 back[1]=b",
                                             onFill ? "type 5=f" : "type 5=8000000f"));
    }
}

}  // namespace
