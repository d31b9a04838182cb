/*
 * Parses short layout texts and checks where their cells, fields and rules end up. ParseText
 * stands in for the file system with two named texts, and Describe turns a placed sheet into one
 * line that can be compared whole. The placement tests vary the sheet or the Context given to
 * Place, while the parser tests look at blocks, includes and error messages.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "host/layout/parser.h"
#include "host/layout/placement.h"

namespace layout {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

Sheet ParseText(const std::string& text, const std::string& included = "") {
    const std::map<std::string, std::string> files{{"main", text}, {"more", included}};
    return Parse("main", [&](const std::string& name) {
        // Any name but "main" and "more" yields nothing, which the parser reports as a file that
        // cannot be read.
        return files.contains(name) ? std::optional(files.at(name)) : std::nullopt;
    });
}

// Every shown cell as "what left,top-right,bottom".
std::string Describe(const Sheet& sheet, const Context& context = {}) {
    // Rounds to the nearest whole number, so that fractions from shared widths do not clutter the
    // expected texts.
    const auto number = [](double value) { return std::to_string(static_cast<int>(value + 0.5)); };
    std::string all;
    for (const PlacedCell& cell : Place(sheet, context).cells) {
        std::string what =
            cell.box->cell == Box::kUnnamed ? cell.box->text : sheet.cells[cell.box->cell].name;
        for (const PlacedField& field : cell.fields) what += "#" + std::to_string(field.id);
        all += (all.empty() ? "" : "; ") + what + " " + number(cell.rect.left) + "," + number(cell.rect.top) +
               "-" + number(cell.rect.right) + "," + number(cell.rect.bottom);
    }
    return all;
}

// Fixed widths come first and the rest is shared by weight: after a 40 the remaining 60 split 1 to
// 2 into 20 and 40. Widths of 150 and 50 are too much for 100 and shrink to 75 and 25. Rows of 10
// and 5 in a height of 30 double to 20 and 10, unless a row with h=* takes the surplus. A cell
// with x and y takes no room: y=-2 counts from the end of the row above, 10, and gives 8.
TEST(Placement, SharesOutWidthsAndHeights) {
    const struct {
        const char* rows;
        const char* placed;
    } cases[] = {
        {"@a 40 | @b | @c 2*", "a 0,0-40,10; b 40,0-60,10; c 60,0-100,10"},
        {"@a 10,\n @b 10", "a 0,0-10,10; b 10,0-100,10"},
        {"@a 150 | @b 50", "a 0,0-75,10; b 75,0-100,10"},
        {"@a 20 | { @b; h=5: @c }", "a 0,0-20,15; b 20,0-100,10; c 20,10-100,15"},
        {"h=30: { @a; h=5: @b }", "a 0,0-100,20; b 0,20-100,30"},
        {"h=50: { @a; h=*: @b; @c }", "a 0,0-100,10; b 0,10-100,40; c 0,40-100,50"},
        {"@a; @f x=5 y=-2 20 h=8; @b", "a 0,0-100,10; f 5,8-25,16; b 0,10-100,20"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Describe(ParseText(std::string("sheet 100 h=10\n") + c.rows)), c.placed);
}

// Without b its 30 go to c, while the bracket keeps its 10. Without b and c the bracket goes too,
// the row vanishes and the note moves up from 20 to 10. The heading stays as long as one of its
// cells is active. "without=a/b" needs both to be inactive, so "other" is missing as long as a is
// there.
TEST(Placement, InactiveCellsGiveUpTheirRoomAndTakeTheirHeadingsAlong) {
    const Sheet sheet = ParseText(R"(sheet 100 h=10
        @head 20 | { @a; "(" 10, @b 30 | @c }
        with=a: "note"
        without=a/b: "other")");
    const struct {
        std::set<std::string> inactive;
        const char* placed;
    } cases[] = {
        {{"b"}, "head 0,0-20,20; a 20,0-100,10; ( 20,10-30,20; c 30,10-100,20; note 0,20-100,30"},
        {{"b", "c"}, "head 0,0-20,10; a 20,0-100,10; note 0,10-100,20"},
        {{"a", "b", "c"}, "other 0,0-100,10"},
    };
    for (const auto& c : cases) {
        const auto isActive = [&](int cell) { return !c.inactive.contains(sheet.cells[cell].name); };
        EXPECT_EQ(Describe(sheet, {.isActive = isActive}), c.placed);
    }
}

TEST(Placement, ARowGrowsToWhatItsCellsNeed) {
    const Sheet sheet = ParseText("sheet 100 h=10; @tall 20 | { @a; @b }");
    // Cell 0 is tall, the first one named. It needs 40 where the two rows beside it make 20, so
    // both rows double to 20 each.
    EXPECT_EQ(Describe(sheet, {.neededHeight = [](int cell) { return cell == 0 ? 40.0 : 0.0; }}),
              "tall 0,0-20,40; a 20,0-100,20; b 20,20-100,40");
}

TEST(Placement, FollowsTemplateAndVariants) {
    const Sheet sheet = ParseText(R"(sheet 100 h=10
        if=2508/2509: #1
        "own" if=7:7 | "variant" if=7:8 | { #2 } unless=2504)");
    // With no variantOf an element counts as its own variant, so 7:7 holds and "own" is shown.
    // Both field cells drop out for this template, which leaves it the full width.
    EXPECT_EQ(Describe(sheet, {.templateId = 2504}), "own 0,0-100,10");
    // Here element 7 has variant 8, so "variant" replaces "own" and shares its row evenly with
    // field 2.
    EXPECT_EQ(Describe(sheet, {.templateId = 2509, .variantOf = [](int element) { return element + 1; }}),
              "#1 0,0-100,10; variant 0,10-50,20; #2 50,10-100,20");
}

TEST(Placement, GivesEveryRuleOnce) {
    const Sheet sheet = ParseText("sheet 90; box=thick { @a | @b, @c; top=dotted: @d right=thick | @e }; @f");
    std::string rules;
    for (const PlacedCell& cell : Place(sheet, {}).cells) {
        for (const Rule rule : {cell.rules.left, cell.rules.top, cell.rules.right, cell.rules.bottom})
            rules += "-tTd"[static_cast<int>(rule)];
        rules += ' ';
    }
    // An edge between two cells appears at one of them: the line between a and b is the left of b,
    // and a has "-" on its right. The thick line after d is given as the right of d, so e has none
    // on its left. The comma between b and c draws nothing, and f lies outside the box.
    EXPECT_EQ(rules, "TT-- tT-- -TT- TdTT -dTT ---- ");
}

TEST(Parser, ExpandsBlocksFromIncludedFiles) {
    const Sheet sheet =
        ParseText("sheet 100 h=10\ninclude more\npair(\"a\\\"|\" 009)  # why\npair(- - w=1) 50, #7 #8",
                  "set narrow 20\nblock pair label first second=$first+1 w=$narrow\n"
                  "  $label $w | @$first | @$second\nend\n");
    // The second number defaults to the first plus one and keeps its leading zeros, so 009 leads
    // to 010. The label takes $narrow, 20, and the two cells share the other 80. In the second
    // call w=1 overrides that default, and the label is empty.
    EXPECT_THAT(Describe(sheet), StartsWith("a\"| 0,0-20,10; 009 20,0-60,10; 010 60,0-100,10;  0,10-1,20;"));
    const auto fields = Place(sheet, {}).cells.back().fields;
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[1].id, 8);
    // Two fields share a cell that runs from 10 to 20, so the second starts halfway, at 15.
    EXPECT_EQ(fields[1].rect.top, 15);
}

TEST(Parser, NamesFileAndLineOfAFault) {
    // Each block calls the one before it four times, so b11 would expand to 4 to the power of 11,
    // over four million cells, from a few short lines. The limit on size has to stop this, as the
    // nesting alone does not.
    std::string explosive = "block b0\n*\nend\n";
    for (int i = 1; i < 12; ++i) {
        const std::string call = "b" + std::to_string(i - 1) + "();";
        explosive += "block b" + std::to_string(i) + "\n" + call + call + call + call + "\nend\n";
    }
    const struct {
        std::string main;
        std::string more;
        const char* error;
    } cases[] = {
        {"@a | @a", "", "main:2: there already is a cell 'a'"},
        {"@a @b", "", "main:2: a second name"},
        {"@a | | @b", "", "main:2: a cell is missing"},
        {"\n\"open", "", "main:3: a text has no closing quote"},
        {"{\n@a", "", "main:2: '{' is not closed"},
        {"@a }", "", "main:2: '}' closes nothing"},
        {"@a centre", "", "main:2: cannot understand 'centre'"},
        {"@a 99999", "", "main:2: '99999' is out of range"},
        {"with=b: @a", "", "main:2: there is no cell 'b'"},
        {"include absent", "", "main:2: 'absent' cannot be read"},
        {"include ../more", "", "main:2: include takes one plain file name"},
        {"include more", "include more", "more:1: includes and blocks are nested too deeply"},
        {"include more\nb()", "block b x\n#$x\nend", "main:3: 'b' needs 'x'"},
        {"include more\nb(y)", "block b x\n#$x\nend", "more:2: '#y' needs a whole number (used at main:3)"},
        {"block b\n*", "", "main:2: block 'b' has no end"},
        {std::string(100, '{'), "", "main:2: stacks are nested too deeply"},
        {"include more\nb11()", explosive, "the layout is too large"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { ParseText("sheet 100\n" + c.main, c.more); },
                    testing::ThrowsMessage<Error>(HasSubstr(c.error)));
    }
}

}  // namespace
}  // namespace layout
