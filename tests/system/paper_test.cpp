// From the print command to the page, on form 10_3.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "base/bstr.h"
#include "base/win32.h"
#include "host/services/store/store_file.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/replay_run.h"
#include "util/text/format.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

// An open form of the newest edition that prints without a question.
const std::string kFilled = R"(answer yes
    open 10_3
    key F5
    type 001 29
    type 002 4
    type 045 812345678
    answer no
    echo filled
)";

TEST(Paper, ThePdfHasTheValuesAndALongAddressIsShrunkToFit) {
    const TestCompany company;
    std::string longAddress;
    for (int i = 0; i < 20; ++i) longAddress += "長所";
    const Reports run = company
                            .Play(kFilled + "type 008 短い住所\n type 009 " + longAddress + "\n type 209 " +
                                  kCorporateNumber + "\n print page.pdf")
                            .After("filled");
    EXPECT_THAT(run.Texts("message"), IsEmpty());
    EXPECT_THAT(run.Texts("template"), ElementsAre("2508"));
    EXPECT_THAT(run.Texts("usage"), ElementsAre("print 36101"));
    EXPECT_EQ(run.Fields()[2011], " 4");
    EXPECT_EQ(run.Fields()[2050], "       812,345,678");

    const PdfPage page = company.Page("page.pdf");
    EXPECT_NEAR(page.width, 210, 0.1);
    EXPECT_NEAR(page.height, 297, 0.1);
    EXPECT_THAT(page.Values(), HasSubstr(kCorporateNumber));
    EXPECT_THAT(page.Values(), HasSubstr("812,345,678"));
    ASSERT_TRUE(page.Find("短い住所") && page.Find(longAddress));
    EXPECT_NEAR(page.Find(longAddress)->size, page.Find("短い住所")->size * 52 / 80, 0.1);
}

TEST(Paper, AWrongCorporateNumberIsNeverPrinted) {
    const TestCompany company;
    const Reports run = company.Play(kFilled + R"(type 209 1234567890123
        print refused.pdf
        focus
        echo cleared
        answer yes
        print cleared.pdf
        cells)");
    EXPECT_THAT(run.After("filled").Texts("message"), ElementsAre(HasSubstr("法人番号")));
    EXPECT_THAT(run.After("filled").Texts("usage"), IsEmpty());
    EXPECT_THAT(run.Texts("focus"), ElementsAre("209"));
    EXPECT_THAT(ReadBytes(company.Folder() / "refused.pdf"), IsEmpty());
    EXPECT_EQ(run.After("cleared").Boxes(2601, 13), std::string(13, ' '));
    EXPECT_EQ(run.Cells()["209"].text, "");
}

TEST(Paper, AnEditionThatDoesNotFitTheDateIsQuestionedOnce) {
    const Reports run =
        TestCompany().Play(kFilled + "choose FormSelector 3\n print a.pdf\n echo again\n print b.pdf");
    EXPECT_THAT(run.After("filled").Texts("message"), SizeIs(1));
    EXPECT_THAT(run.After("filled").Texts("template"), IsEmpty());
    EXPECT_THAT(run.After("again").Texts("message"), IsEmpty());
    EXPECT_THAT(run.After("again").Texts("template"), ElementsAre("2504"));
    EXPECT_FALSE(run.After("again").Fields().contains(2601));
}

TEST(Paper, DialogAndPreviewHandOverWithoutAskingAgain) {
    const Reports run = TestCompany()
                            .Play(kFilled + R"(type 209
        answer yes
        key F11
        window
        click Push_Preview
        window
        click ButtonPrint
        window
        key Escape
        close
        module)")
                            .After("filled");
    EXPECT_THAT(run.Texts("window"), ElementsAre("印刷", StartsWith("印刷プレビュー"), "印刷"));
    EXPECT_THAT(run.Texts("message"), SizeIs(1));
    EXPECT_THAT(run.Texts("usage"), IsEmpty());
    EXPECT_THAT(run.Texts("module"), ElementsAre("idle"));
}

// The preview sets its page number again once the box has the focus.
TEST(Paper, ThePreviewsPageNumberIsTypedOver) {
    const Reports run = TestCompany().Play("answer yes\n open 1\n key F12\n focus\n key 2\n read PageNo");
    EXPECT_THAT(run.Texts("focus"), ElementsAre("PageNo"));
    EXPECT_THAT(run.Texts("control"), ElementsAre("PageNo enabled 2"));
}

struct PreviewEnter {
    const char* where;
    // Played in the preview of form 1, which has one page and opens with the focus in its page number.
    const char* steps;
    // The focus, window and control reports that follow, in this order of their names.
    std::vector<std::string> shows;
};

void PrintTo(const PreviewEnter& row, std::ostream* out) { *out << row.where; }

class EnterInThePreview : public testing::TestWithParam<PreviewEnter> {};

// As in the print dialog, Enter presses the button that has the focus and takes the entry that an open list
// shows; in the page number it goes to that page, and the focus stays there.
TEST_P(EnterInThePreview, DoesWhatItDoesInTheDialogs) {
    const Reports run =
        TestCompany().Play(std::string("answer yes\n open 1\n key F12\n echo shown\n") + GetParam().steps);
    std::vector<std::string> shown;
    for (const std::string name : {"focus", "window", "control"}) {
        for (const std::string& text : run.After("shown").Texts(name)) shown.push_back(name + " " + text);
    }
    EXPECT_EQ(shown, GetParam().shows);
}

INSTANTIATE_TEST_SUITE_P(
    Paper, EnterInThePreview,
    testing::Values(
        PreviewEnter{"Close",
                     "key Tab\n key Tab\n key Tab\n focus\n key Enter\n window",
                     {"focus ButtonClose", "window 【確定】消費税課税事業者選択届出書"}},
        PreviewEnter{
            "Print", "key Tab\n key Tab\n focus\n key Enter\n window", {"focus ButtonPrint", "window 印刷"}},
        // Down in a list that is closed takes the next entry at once.
        PreviewEnter{"Zoom",
                     "key Tab\n key F4\n key Down\n key Enter\n read ZoomRate\n key Down\n read ZoomRate",
                     {"control ZoomRate enabled 75%", "control ZoomRate enabled 50%"}},
        // There is no second page.
        PreviewEnter{"PageNumber",
                     "key 2\n key Enter\n focus\n read PageNo",
                     {"focus PageNo", "control PageNo enabled 1"}}),
    testing::PrintToStringParamName());

TEST(Paper, EachFormatHasItsLookAndItsUsageCode) {
    const TestCompany company;
    const Reports run = company
                            .Play(kFilled + R"(print plain.pdf
        key F11
        pick Combo_Shoshiki A4/縦/カラー
        print color.pdf
        key F11
        pick Combo_Shoshiki A4/縦/OCR
        print ocr.pdf)")
                            .After("filled");
    EXPECT_THAT(run.Texts("usage"), ElementsAre("print 36101", "print 36102", "print 36104"));
    const PdfPage plain = company.Page("plain.pdf"), color = company.Page("color.pdf"),
                  ocr = company.Page("ocr.pdf");
    EXPECT_FALSE(std::ranges::any_of(plain.runs, &PdfRun::colored));
    EXPECT_TRUE(std::ranges::any_of(color.runs, &PdfRun::colored));
    EXPECT_EQ(ocr.rules.size(), 0);
    EXPECT_EQ(ocr.Text(), plain.Values());
}

TEST(Paper, OptionsAndAlignmentMoveThePageAndAreRemembered) {
    const TestCompany company;
    company.Play(kFilled + R"(key F11
        pick Combo_Shoshiki A4/縦/OCR
        print before.pdf
        key F11
        click Push_Option
        type NumEditor_VMargin 15
        click Button_Adjust
        click ITEMID_NEXT
        click Radio_Adjust
        type Edit_Length 2.5
        click ITEMID_NEXT
        click ITEMID_NEXT
        click Push_OK
        key Escape)");
    const Reports later =
        company.Play("open 10_3\n print after.pdf\n key F11\n click Push_Option\n read NumEditor_VMargin");
    EXPECT_THAT(later.Texts("control"), ElementsAre("NumEditor_VMargin enabled 15.0"));
    const PdfPage before = company.Page("before.pdf"), after = company.Page("after.pdf");
    ASSERT_TRUE(before.Find("812,345,678") && after.Find("812,345,678"));
    EXPECT_NEAR(after.Find("812,345,678")->x - before.Find("812,345,678")->x, 2.5, 0.05);
    EXPECT_GT(after.Find("812,345,678")->y, before.Find("812,345,678")->y);
}

constexpr double kMmPerPoint = 25.4 / 72;
constexpr double kAscent = 0.87;  // of a font's size, above the baseline

// A run's characters, from the top to the bottom of their size, lie inside the box's with this much to spare.
bool Inside(const PdfRun& run, const PdfRun& box, double spare) {
    const auto top = [](const PdfRun& each) { return each.y - kAscent * each.size * kMmPerPoint; };
    const auto bottom = [](const PdfRun& each) { return each.y + (1 - kAscent) * each.size * kMmPerPoint; };
    return run.x >= box.x + spare && run.right <= box.right - spare && top(run) >= top(box) + spare &&
           bottom(run) <= bottom(box) - spare;
}

// One chosen word of each form that the marks were seen wrong on, and the box of each statement ticked.
TEST(Paper, AChosenWordIsRingedAndATickedBoxTickedClearOfTheirText) {
    const struct {
        const char* form;
        const char* chosen;  // set steps
        const char* word;    // that the ring holds; empty where a box is ticked
    } cases[] = {
        {"1", "set 4057 1", "事業開始"},      {"4", "set 4610 2", "吸収合併"},
        {"4", "set 4623 4", "吸収分割"},      {"8", "set 5421 2", "吸収合併"},
        {"13", "set 6306 0", "選択"},         {"13", "set 6306 1", "変更"},
        {"2", "set 4249 4\n set 4248 1", ""}, {"24", "set 7042 1", ""},
    };
    constexpr double kRoom = 0.2;
    constexpr double kBoxEdge = 0.12;  // of the size of a "□", taken by its rules
    const TestCompany company;
    std::string steps = "answer yes\n";
    for (int i = 0; i < std::ssize(cases); ++i) {
        steps += Format("%s\n open %s\n print %d.pdf\n close\n", cases[i].chosen, cases[i].form, i);
    }
    company.Play(steps);
    for (int i = 0; i < std::ssize(cases); ++i) {
        const auto& row = cases[i];
        const PdfPage page = company.Page(Format("%d.pdf", i));
        if (*row.word) {
            const PdfRun* word = page.Find(row.word);
            ASSERT_TRUE(word) << "form " << row.form;
            const auto holds = [&](const PdfRing& ring) { return ring.Holds(*word, kRoom); };
            EXPECT_TRUE(std::ranges::any_of(page.rings, holds)) << "form " << row.form << ": " << row.word;
        } else {
            const PdfRun* tick = page.Find("レ");
            ASSERT_TRUE(tick) << "form " << row.form;
            const auto holds = [&](const PdfRun& box) {
                return box.text == "□" && Inside(*tick, box, kBoxEdge * box.size * kMmPerPoint);
            };
            EXPECT_TRUE(std::ranges::any_of(page.runs, holds)) << "form " << row.form;
        }
    }
}

// No text prints smaller than this, in points.
constexpr double kSmallestSize = 6;

TEST(Paper, ALongTextGoesOntoASecondLineWhereItsBoxHasRoomRatherThanShrinking) {
    const TestCompany company;
    std::string business;
    for (int i = 0; i < 10; ++i) business += "卸売小売";
    company.Play("answer yes\n open 1\n type 047 " + business + "\n print long.pdf");
    const PdfPage page = company.Page("long.pdf");
    EXPECT_THAT(page.Values(), HasSubstr(business));
    for (const PdfRun& run : page.runs) EXPECT_GE(run.size, kSmallestSize) << run.text;
}

// Where a box has no room for a second line, the cell takes no more than fits it at the smallest size.
TEST(Paper, ATextLongerThanItsBoxTakesIsRefusedWithTheLengthItMayHave) {
    const Reports run = TestCompany().Play(R"(open 1
        type 010 03
        type 010 0312345678901
        echo refused
        items
        key Escape)");
    EXPECT_THAT(run.Texts("message"), ElementsAre(HasSubstr("半角11文字")));
    EXPECT_EQ(run.After("refused").Items()[4009], "03");
}

// Values that an older release stored before the cells refused them, in form files of their own.
TEST(Paper, AStoredValueThatWouldNotPrintAsItIsStopsThePrintAndThePreviewNamingItsCell) {
    std::string longName;
    for (int i = 0; i < 300; ++i) longName += "長";
    const struct {
        const char* form;
        services::Values stored;
        std::vector<std::string> named;  // in the message, in this order
        const char* focus;               // the cell that takes the focus
    } kCases[] = {
        // A ratio and a year, which print without their signs.
        {"10_3",
         {{8434, -50.5}, {8400, -29.0}},
         {"欄「提出日」の年：-29", "欄「③のうち、①の者が直接又は間接に保有する割合(②／③×100)」：-50.5"},
         "001"},
        // More integer digits than the boxes hold.
        {"10_3",
         {{8434, 12345.6}, {8444, 123456789012345.0}},
         {"欄「③のうち、①の者が直接又は間接に保有する割合(②／③×100)」：12345.6",
          "欄「基準期間に相当する期間の課税売上高」：123456789012345"},
         "035"},
        {"1", {{4030, -5.0}}, {"欄「適用開始課税期間」の1番目：-5"}, "031"},
        // Texts where numbers and a choice belong, which print blank.
        {"1",
         {{4000, "abc"}, {4050, "千円"}, {4057, "abc"}},
         {"欄「提出日」の年：abc", "欄「左記期間の総売上高」：千円", "欄「届出区分」：abc"},
         "001"},
        // Too long for the cell, and for the box of a postal code at 6 pt.
        {"1", {{4021, longName}}, {"欄「名称（屋号）」：" + longName.substr(0, 40) + "…"}, "022"},
        {"1", {{4006, "1234567890123"}}, {"欄「納税地」の2番目：1234567890123"}, "007"},
    };
    for (const auto& [form, stored, named, focus] : kCases) {
        SCOPED_TRACE(named.front());
        const TestCompany company;
        company.Play("echo made");
        services::SaveValues(ToWide(company.DataFolder() + "\\form_" + form + ".dat"), stored);
        const Reports run = company.Play(Format(R"(answer yes
            open %s
            echo printing
            print page.pdf
            focus
            echo previewing
            key F12
            echo shown
            items)",
                                                form));
        for (const char* stage : {"printing", "previewing"}) {
            const auto messages = run.After(stage).Texts("message");
            const auto names = [&](const std::string& message) {
                std::size_t at = 0;
                for (const std::string& each : named) {
                    at = message.find(each, at);
                    if (at == std::string::npos) return false;
                }
                return std::ranges::count(message, '\n') == 2 + std::ssize(named) - 1;
            };
            EXPECT_EQ(std::ranges::count_if(messages, names), 1) << stage;
            EXPECT_THAT(run.After(stage).Texts("template"), IsEmpty()) << stage;
        }
        EXPECT_THAT(run.After("printing").Texts("focus"), ElementsAre(focus));
        EXPECT_TRUE(ReadBytes(company.Folder() / "page.pdf").empty());
        for (const auto& [item, value] : stored)
            EXPECT_EQ(run.After("shown").Items()[item], services::TextOf(value)) << item;
    }
}

// An application may store a ratio or an amount as it computed them: their boxes cut them toward zero, as
// the page's formats say. Rounding would print 66.7, 1,235 and 4.
TEST(Paper, AStoredNumberWithMoreDecimalsThanItsBoxTakesPrintsAsTheBoxCutsIt) {
    const TestCompany company;
    company.Play("echo made");
    services::SaveValues(ToWide(company.DataFolder() + "\\form_10_3.dat"),
                         {{8434, 66.66}, {8432, 1234.9}, {8420, 3.75}});
    const Reports run = company.Play("answer yes\n open 10_3\n print page.pdf");
    EXPECT_THAT(run.Texts("message"), Not(Contains(HasSubstr("印刷できません"))));
    EXPECT_THAT(run.Texts("template"), SizeIs(1));
    EXPECT_THAT(run.Fields()[2390], EndsWith(" 66.6"));
    EXPECT_THAT(run.Fields()[2139], EndsWith(" 1,234"));
    EXPECT_EQ(run.Fields()[2138], " 3");
    EXPECT_THAT(company.Page("page.pdf").Values(), HasSubstr("66.6"));
}

// Every text item of the page holds a text too long for it, more than a message box can name.
TEST(Paper, AStopThatNamesMoreCellsThanTheMessageHoldsSaysHowManyMoreThereAre) {
    std::string longText;
    for (int i = 0; i < 150; ++i) longText += "長";
    services::Values stored;
    for (const auto& [first, last] : {std::pair{8403, 8417}, {8428, 8431}, {8435, 8437}, {8445, 8450}}) {
        for (int item = first; item <= last; ++item) stored[item] = longText;
    }
    const TestCompany company;
    company.Play("echo made");
    services::SaveValues(ToWide(company.DataFolder() + "\\form_10_3.dat"), stored);
    const auto messages = company.Play("answer yes\n open 10_3\n print page.pdf").Texts("message");
    const auto stop = std::ranges::find_if(
        messages, [](const std::string& message) { return message.find("印刷できません") != message.npos; });
    ASSERT_NE(stop, messages.end());
    EXPECT_LE(stop->size(), 1023u);

    std::istringstream lines(*stop);
    int named = 0;
    std::string last;
    for (std::string line; std::getline(lines, line); last = line) {
        // Each cell's line is whole.
        if (line.find("：") == line.npos) continue;
        EXPECT_THAT(line, EndsWith(longText.substr(0, 40) + "…"));
        ++named;
    }
    int more = 0;
    ASSERT_EQ(std::sscanf(last.c_str(), "ほかに%d欄あります。", &more), 1) << last;
    EXPECT_GT(named, 10);
    EXPECT_EQ(named + more, std::ssize(stored));
}

TEST(Paper, AnUnwritableTargetGivesAMessageAndNoRecord) {
    const Reports run = TestCompany().Play(kFilled + "print missing\\page.pdf").After("filled");
    EXPECT_THAT(run.Texts("message"), SizeIs(1));
    EXPECT_THAT(run.Texts("usage"), IsEmpty());
}

}  // namespace
