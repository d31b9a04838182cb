/*
 * Runs whole prints against fake add-in objects and checks the PDF, the reports to the monitor,
 * the message boxes and the progress text. A test changes the fixture's settings, provider or page
 * files and then calls Print, PrintPdf or ExpectRefusal. Those changes stay in force for later
 * prints in the same test, so the order of steps matters. The SpoolerSerial tests send the same
 * job to an installed printer whose port is a file.
 */
#include "host/engine/print_engine.h"
#include "host/engine/setup/printers.h"
#include "tests/support/fake_add_in.h"
#include "tests/support/message_boxes.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/temp_folder.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Printing : public testing::Test {
protected:
    Printing() {
        provider->values = SampleValues();
        monitor->pdfFile = temp / "届出書.pdf";
    }

    // Each call makes a new engine, so only the fixture's objects carry over from one print to the
    // next. Print is reached only if Prepare returned 1.
    bool Print() {
        const auto engine = MakeCom<engine::PrintEngine>();
        return engine->Prepare(&settings, &printers, provider.Get(), controller.Get(), progress.Get(),
                               folder.c_str()) == 1 &&
               engine->Print(/*owner=*/nullptr);
    }

    PdfPage PrintPdf() {
        // On failure the message boxes shown so far explain why.
        EXPECT_TRUE(Print()) << testing::PrintToString(boxes.texts);
        return ReadPdf(ReadBytes(monitor->pdfFile));
    }

    // Stands a page of the test's own in for form 10_3's.
    void UsePage(std::string_view text) {
        folder = temp.Path();
        // The bundle line ties the definition name in the settings to page.rfd, which is what
        // makes the engine read the test's page.
        WriteBytes(temp / "Todokede.rfb", "Todokede10_3 Todokede10_3.rfd plain page.rfd\n");
        WriteBytes(temp / "page.rfd", ToUtf8(text));
    }

    void ExpectRefusal(const std::string& reason) {
        // Counts from the boxes already there, so that several refusals can follow each other in
        // one test. The reports must still be empty, so a refusal cannot be expected after a print
        // that succeeded.
        const std::size_t before = boxes.texts.size();
        EXPECT_FALSE(Print());
        ASSERT_EQ(boxes.texts.size(), before + 1);
        EXPECT_THAT(boxes.texts.back(), HasSubstr(reason));
        ExpectNoOutput();
    }

    void ExpectNoOutput() {
        EXPECT_THAT(monitor->reports, IsEmpty());
        // Looks at the fixture's own target even when a test has pointed the monitor elsewhere,
        // and at the .new file beside the current target. ReadBytes gives an empty text for a file
        // that is not there.
        EXPECT_EQ(ReadBytes(temp / "届出書.pdf") + ReadBytes(monitor->pdfFile + ".new"), "");
    }

    TempFolder temp;
    MessageBoxes boxes;
    std::string folder = PrintFolder();
    PrintSettings settings = SampleSettings();
    FakePrinters printers;
    ComPtr<FakeProvider> provider = MakeCom<FakeProvider>();
    ComPtr<FakeController> controller = MakeCom<FakeController>();
    ComPtr<FakeProgress> progress = MakeCom<FakeProgress>();
    ComPtr<FakeMonitor> monitor = MakeCom<FakeMonitor>();

private:
    // Declared last, so the registration starts after the monitor exists and ends before the
    // monitor is released.
    const MonitorRegistration registration_{*monitor};
};

TEST_F(Printing, PutsEveryValueOnAnA4PageAndReportsItOnce) {
    const PdfPage page = PrintPdf();
    EXPECT_NEAR(page.width, 210, 0.01);
    EXPECT_NEAR(page.height, 297, 0.01);
    EXPECT_THAT(page.Values(), HasSubstr("8700110005901"));
    EXPECT_THAT(page.Values(), HasSubstr("東京都千代田区神田錦町三丁目３番地表町ビル８階"));
    EXPECT_THAT(page.Text(), Not(HasSubstr(" ")));

    // One report for the template and 64 for fields.
    ASSERT_EQ(monitor->reports.size(), 1u + 64);
    EXPECT_THAT(monitor->reports[0], ElementsAre("template", "2508"));
    for (const auto& [field, text] : SampleValues()) {
        if (!text.empty()) {
            EXPECT_THAT(monitor->reports, Contains(ElementsAre("field", std::to_string(field), text)));
        }
    }
}

TEST_F(Printing, TheOlderEditionPlacesNoNumberBoxes) {
    provider->templateId = 2504;
    EXPECT_THAT(PrintPdf().Text(), Not(testing::AnyOf(HasSubstr("8700110005901"), HasSubstr("法人番号"))));
    // The 13 number boxes are missing from the reports, which leaves 52.
    EXPECT_EQ(monitor->reports.size(), 1u + 64 - 13);
}

TEST_F(Printing, TheThreeFormatsPlaceTheValuesAlike) {
    const PdfPage plain = PrintPdf();
    settings.layout.color = 1;
    CopyMbcs(settings.definitionName, "Todokede10_3_Color");
    const PdfPage colored = PrintPdf();
    CopyMbcs(settings.definitionName, "Todokede10_3_OCR");
    const PdfPage bare = PrintPdf();

    EXPECT_EQ(colored.Text(), plain.Text());
    // Exactly one of the two holds: the form's own text is coloured and the values are not.
    for (const PdfRun& run : colored.runs) EXPECT_NE(run.colored, run.isValue) << run.text;
    // Without the form's text only the values remain. The colour setting from the second print is
    // still on here.
    EXPECT_EQ(bare.Text(), plain.Values());
    EXPECT_EQ(bare.rules.size(), 0);
    EXPECT_GT(plain.rules.size(), 0);
    EXPECT_EQ(bare.Find("神田")->x, plain.Find("神田")->x);
    EXPECT_EQ(bare.Find("神田")->y, plain.Find("神田")->y);
}

TEST_F(Printing, MarginsPaperAndScaleMoveThePage) {
    UsePage("sheet 180\nh=10: \"角\" left top pad=0 size=10");
    // Taking off the top margin leaves the distance from there to the baseline at size 10; the
    // rows below add it to their own margin of 20.
    const double baseline = PrintPdf().runs.at(0).y - 12;
    // The sheet is 180 wide, so centring on 210 leaves (210 - 180) / 2 = 15 at the left. On A3 the
    // 145 percent act as 140: the sheet becomes 252 wide, which leaves 22.5, and the size 14. At
    // 200 percent the sheet is wider than the paper, and the left edge stays at 0 instead of going
    // negative.
    const struct {
        int mode;
        int paper;
        double percent, paperWidth, left, size;
    } cases[] = {
        {MarginMode::Centered, DMPAPER_A4, 100, 210, 15, 10},
        {MarginMode::PunchHole, DMPAPER_A4, 100, 210, 20, 10},
        {MarginMode::Direct, DMPAPER_A4, 100, 210, 7.5, 10},
        {MarginMode::Centered, DMPAPER_A3, 145, 297, 22.5, 14},
        {MarginMode::Centered, DMPAPER_A4, 200, 210, 0, 20},
    };
    for (const auto& row : cases) {
        settings.margins = {.marginMode = row.mode, .horizontalMargin = 7.5, .verticalMargin = 20};
        settings.layout.paperCode = row.paper;
        settings.layout.scalePercent = row.percent;
        const PdfPage page = PrintPdf();
        EXPECT_NEAR(page.width, row.paperWidth, 0.01);
        EXPECT_NEAR(page.runs.at(0).x, row.left, 0.01);
        // The margin itself is not scaled, only the distance below it.
        EXPECT_NEAR(page.runs.at(0).y, 20 + baseline * row.size / 10, 0.02);
        EXPECT_EQ(page.runs.at(0).size, row.size);
    }
}

TEST_F(Printing, TitleDateAndPageNumberShowOnlyWhenChosenAndOffered) {
    UsePage("sheet 180\n\"本来の題\" title");
    EXPECT_EQ(PrintPdf().Text(), "本来の題");

    CopyMbcs(settings.layout.reportTitle, "控え");
    settings.layout.printDate = 1;
    settings.layout.specifiedDate = 365;
    settings.layout.firstPageNumber = 7;
    // The run of $ signs is replaced by the page number, so firstPageNumber 7 reads as 7頁.
    controller->pageNumber = {kPageNumberItemKind, "$$$$$$ 頁"};
    EXPECT_EQ(PrintPdf().Text(), "控え7頁1759年1月1日");

    // The choices stay set; withdrawing the offers alone brings back the page's own title and
    // drops the date and number.
    settings.layout.offersTitle = settings.layout.offersDate = settings.layout.offersPageNumbers = 0;
    EXPECT_EQ(PrintPdf().Text(), "本来の題");
}

TEST_F(Printing, ATextTakesTheAddInsSizeAndShrinksFurtherToFitItsBox) {
    UsePage("sheet 180\nsize=10 pad=0: #1001 40 | #1002 40 | #1003 40 | #1004 right 10 | *");
    // Columns of 40, 40, 40 and 10 start at 15, so they end at 55, 95, 135 and 145. The 200
    // letters shrink until they end at 95. Two leading blanks move the 7 by one em, 10 * 25.4 / 72
    // or about 3.53. The blanks before 1,000 do not count for the fit, so it keeps size 10.
    provider->values = {
        {1001, "短い"}, {1002, std::string(200, 'W')}, {1003, "  7"}, {1004, "              1,000"}};
    // The add-in's sizes are in tenths: 83 gives 8.3.
    controller->fontSizes[1001] = 83;
    const PdfPage page = PrintPdf();
    ASSERT_EQ(page.runs.size(), 4u);
    EXPECT_EQ(page.runs[0].size, 8.3);
    EXPECT_EQ(page.runs[1].text.size(), 200u);
    EXPECT_NEAR(page.runs[1].right, 15 + 80, 0.2);
    EXPECT_NEAR(page.runs[2].x, 15 + 80 + 10 * 25.4 / 72, 0.01);
    EXPECT_EQ(page.runs[3].size, 10);
    EXPECT_NEAR(page.runs[3].right, 15 + 130, 0.01);
}

TEST_F(Printing, AWrappedTextKeepsEveryCharacterInsideItsCell) {
    // At size 10 a full-width character takes about 3.53, so 14.2 holds four. The first line still
    // stops at three, because the next one would otherwise begin with the comma; 四 moves down with
    // it.
    UsePage("sheet 180\nh=20: \"一二三四、五六七八。九十\" wrap size=10 pad=0 14.2 | *");
    std::vector<std::string> lines;
    for (const PdfRun& run : PrintPdf().runs) lines.push_back(run.text);
    EXPECT_THAT(lines, ElementsAre("一二三", "四、五六", "七八。九", "十"));
}

TEST_F(Printing, VariantsChooseTextsAndMarksRingOrCoverThem) {
    UsePage(
        "sheet 180\n\"甲\" if=2674:2675, \"乙\" if=2674:2676, \"昭和\" #1001, \"平成\" #1002, \"□\" #1003");
    // Only 乙 matches this variant. The ○ over 平成 becomes the one ring and does not appear as text,
    // while レ is drawn as a character.
    provider->variants[2674] = 2676;
    provider->values = {{1002, "○"}, {1003, "レ"}};
    const PdfPage page = PrintPdf();
    EXPECT_EQ(page.Text(), "乙昭和平成□レ");
    EXPECT_EQ(page.rings.size(), 1u);
}

TEST_F(Printing, AnUnreadableValueStopsThePrintUnlessItIsANumberBox) {
    provider->unreadable = {2223};
    ExpectRefusal("2223");
    // One unreadable digit empties the whole number, and the field is still reported, with an
    // empty value.
    provider->unreadable = {2601};
    EXPECT_THAT(PrintPdf().Values(), Not(HasSubstr("8700110005901")));
    EXPECT_THAT(monitor->reports, Contains(ElementsAre("field", "2601", "")));
}

TEST_F(Printing, AFaultyFileIsNamed) {
    folder = temp.Path();
    ExpectRefusal("Todokede.rfb");
    WriteBytes(temp / "Todokede.rfb", "# formats\nTodokede10_3 Todokede10_3.rfd fancy page.rfd");
    ExpectRefusal("Todokede.rfb:2");
    // An empty bundle can be read but has no entry for the definition, so the message names the
    // definition.
    WriteBytes(temp / "Todokede.rfb", "");
    ExpectRefusal("Todokede10_3.rfd");
    UsePage("sheet 180\n\n\"題\" sideways");
    ExpectRefusal("page.rfd:3");
    UsePage("sheet 180\ninclude gone.rfd");
    // The missing include is reported at the line that asks for it.
    ExpectRefusal("page.rfd:2");
    WriteBytes(temp / "page.rfd", "sheet 180\n\"\xF0\x9F\x98\x80\"");
    ExpectRefusal("page.rfd:2");
    DeleteFileA((temp / "page.rfd").c_str());
    // With the page file gone there is no line to name, only the file.
    ExpectRefusal("page.rfd");
}

// One flipped bit turns one field's number into its neighbour's.
TEST_F(Printing, APageThatPlacesAFieldTwiceIsRefused) {
    UsePage("sheet 180\nh=10: #2152 #2152 90 | *");
    ExpectRefusal("2152");
    // The repeat is found across rows as well as within one.
    UsePage("sheet 180\nh=10: #2152 90 | #2153 90\nh=10: #2153 90 | *");
    ExpectRefusal("page.rfd");
    EXPECT_THAT(boxes.texts, testing::Contains(HasSubstr("2153")));
}

TEST_F(Printing, AnUnwritableTargetIsNamed) {
    monitor->pdfFile = temp / "フォルダー";
    // A folder under the target's name keeps a file from being created there.
    CreateDirectoryA(monitor->pdfFile.c_str(), nullptr);
    ExpectRefusal(monitor->pdfFile);
}

TEST_F(Printing, ACancelledRunLeavesNothingAndSaysNothing) {
    progress->cancelAtUpdate = 1;
    EXPECT_FALSE(Print());
    progress->cancelAtUpdate = 0;
    // An empty target name ends the run as quietly as the cancel before it.
    monitor->pdfFile = "";
    EXPECT_FALSE(Print());
    ExpectNoOutput();
    EXPECT_THAT(boxes.texts, IsEmpty());
    EXPECT_EQ(progress->shown, "");
}

TEST_F(Printing, ARangeWithoutThePageOrAnUnknownPrinterGivesItsMessage) {
    settings.layout.allPages = 0;
    settings.layout.pageFrom = settings.layout.pageTo = 2;
    EXPECT_FALSE(Print());
    EXPECT_EQ(std::exchange(progress->shown, ""), "nothing on page");
    // The range from 1 to 2 now includes the page, so this failure comes from the printer's name
    // alone.
    settings.layout.pageFrom = 1;
    printers.name = "Unplugged";
    EXPECT_FALSE(Print());
    EXPECT_EQ(progress->shown, "print error");
    ExpectNoOutput();
}

// These tests share one installed printer and one port file, so they must not run at the same
// time. The file is deleted first so that an earlier job cannot be taken for the new one.
class SpoolerSerial : public Printing {
protected:
    SpoolerSerial() {
        printers.name = engine::kFilePrinter.name;
        DeleteFileA(engine::kFilePrinter.port);
    }
};

TEST_F(SpoolerSerial, APrinterGetsOnePageWithItsCopies) {
    settings.layout.copies = 3;
    ASSERT_TRUE(Print());
    const std::string job = ReadBytes(engine::kFilePrinter.port);
    // The copies are left to the printer: the job has one page and a copy count of 3.
    EXPECT_THAT(job, HasSubstr("%%Pages: 1"));
    EXPECT_THAT(job, HasSubstr("copies=3"));
    EXPECT_THAT(monitor->reports, Contains(ElementsAre("field", "2013", "神田")));
}

TEST_F(SpoolerSerial, AJobCancelledHalfWayIsNotReported) {
    progress->cancelAtUpdate = 2;
    EXPECT_FALSE(Print());
    EXPECT_EQ(progress->shown, "");
    EXPECT_THAT(ReadBytes(engine::kFilePrinter.port), Not(HasSubstr("showpage")));
    ExpectNoOutput();
}

TEST_F(SpoolerSerial, ARemovedPrinterCanBeRestored) {
    ASSERT_TRUE(engine::RemovePrinter(engine::kFilePrinter));
    // A failure here does not end the test, so the printer is installed again either way.
    EXPECT_FALSE(Print());
    ASSERT_TRUE(engine::InstallPrinters());
    EXPECT_TRUE(Print());
}

}  // namespace
