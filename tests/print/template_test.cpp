#include <gtest/gtest.h>

#include <map>

#include "print/settings/template_reader.h"
#include "print/settings/template_row.h"
#include "tests/support/temp_folder.h"

namespace {

PrintLayoutBlock LayoutOf(const std::map<int, std::string>& cells) {
    std::vector<std::string> columns(cells.rbegin()->first + 1);
    for (const auto& [column, text] : cells) columns[column] = text;
    return SettingsFromTemplateRow(columns).layout;
}

#define FIELD(name) [](const PrintLayoutBlock& layout) { return static_cast<double>(layout.name); }

TEST(TemplateRow, EachColumnReachesItsField) {
    const struct {
        int column;
        const char* text;
        double (*field)(const PrintLayoutBlock&);
        double expected;
    } cases[] = {
        {8, "JI", FIELD(periodFormat), 0},
        {8, "ji", FIELD(periodFormat), 1},
        {9, "Y", FIELD(printOfficeName), 1},
        {10, "Y", FIELD(printAccountingOfficeName), 1},
        {11, "yes", FIELD(printPageNumbers), 1},
        {11, " Y", FIELD(printPageNumbers), 0},
        {12, "PAGE_KANJI", FIELD(pageNumberStyle), 0},
        {12, "page_kanji", FIELD(pageNumberStyle), 1},
        {13, "Y", FIELD(printDate), 1},
        {17, "SENYOU", FIELD(paperKind), 1},
        {17, "SENYOU ", FIELD(paperKind), 0},
        {17, "SHITEI", FIELD(paperKind), 2},
        {18, "Y", FIELD(previewFlagA), 1},
        {19, "Y", FIELD(previewFlagB), 1},
        {20, "Y", FIELD(manualScale), 1},
        {21, " 12.5mm", FIELD(baseHorizontalMargin), 12.5},
        {22, "7", FIELD(baseVerticalMargin), 7},
        {23, "90", FIELD(scalePercent), 90},
        {24, "PUNCH", FIELD(baseMarginMode), 0},
        {24, "", FIELD(baseMarginMode), 1},
        {24, "DIRECT", FIELD(baseMarginMode), 2},
        {25, "Y", FIELD(offersPeriodFormat), 1},
        {28, "Y", FIELD(offersPageNumbers), 1},
        {32, "Y", FIELD(offersScale), 1},
        {34, "Y", FIELD(color), 1},
        {35, "yoko", FIELD(orientation), 2},
        {35, "0", FIELD(baseOrientation), 1},
        {36, "9", FIELD(paperCode), 9},
        {39, "1800", FIELD(formWidth), 1800},
        {46, "Y", FIELD(allPages), 1},
        {0, "a short row", FIELD(copies), 1},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(row.field(LayoutOf({{row.column, row.text}})), row.expected)
            << row.column << " " << row.text;
    }
    EXPECT_STREQ(LayoutOf({{49, "FIXEDPAPER"}}).paperLock, "FIXEDPAPER");
}

TEST(TemplateRow, OnlyAUserDefinedPaperHasASize) {
    const auto own = LayoutOf({{36, "256"}, {37, "2970"}, {38, "2100"}});
    EXPECT_EQ(int{own.paperLength}, 2970);
    EXPECT_EQ(int{own.basePaperWidth}, 2100);
    EXPECT_EQ(int{LayoutOf({{36, "9"}, {37, "2970"}}).paperLength}, 0);
}

TEST(TemplateRow, ALongTitleIsCutAtACharacterAndStillFindsItsRow) {
    const std::string kept(59, 'a');
    const std::string title = kept + "表示";
    const auto layout = LayoutOf({{0, title}, {2, "A4/縦"}});
    EXPECT_EQ(layout.formatKey, kept);
    EXPECT_EQ(layout.reportTitle, kept);
    EXPECT_STREQ(layout.paperText, "A4/縦");
    EXPECT_TRUE(IsTemplateRowOf(std::vector{title}, title));
}

TEST(TemplateReader, GivesTheRowsOfOneTitleUpToAnEmptyLine) {
    const TempFolder folder;
    WriteBytes(folder / "Print_X.TPL",
               "#届出書,comment\r\n//"
               ",comment\r\n届出書,first\r\n申請書,other\r\n届出書,second\r\n\r\n届出書,late\r\n");
    PrintSettingTemplateReader reader;
    const auto names = [&](const char* title) {
        std::vector<std::string> found;
        EXPECT_TRUE(reader.Open(title, folder.Path(), "Print_X"));
        while (const auto row = reader.ReadPrintSettings()) found.emplace_back(row->definitionName);
        EXPECT_FALSE(reader.ReadPrintSettings());
        return found;
    };
    EXPECT_EQ(names("届出書"), (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(names("#届出書").empty());
    EXPECT_TRUE(names("//").empty());
    EXPECT_FALSE(reader.Open("届出書", folder.Path(), "Print_Missing"));
}

}  // namespace
