#include "print/dialogs/alignment/test_mark.h"
#include "tests/print/print_run.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(PrinterList, StartsOnTheDefaultPrinterAndEndsWithThePdfEntry) {
    PrinterInfo printers(/*owner=*/nullptr);
    EXPECT_EQ(printers.GetCurrentPrinterName(), kFilePrinter);
    EXPECT_EQ(printers.GetCurrentPortName(), kFilePrinterPort);
    EXPECT_EQ(printers.GetPrinterName(printers.Count() - 1), kPdfPrinterName);
    EXPECT_EQ(printers.GetPrinterName(printers.Count()), "");

    EXPECT_FALSE(printers.SelectPrinter(printers.Count()));
    EXPECT_FALSE(printers.SelectPrinterByName("postscript file"));
    EXPECT_EQ(printers.GetCurrentPrinterName(), kFilePrinter);
}

TEST(PrinterList, AnIdlePrinterAndThePdfEntryAreUsable) {
    EXPECT_TRUE(PrinterInfo::IsPrinterUsable(kFilePrinter));
    EXPECT_TRUE(PrinterInfo::IsPrinterUsable(kPdfPrinterName));
    EXPECT_FALSE(PrinterInfo::IsPrinterUsable(""));
    EXPECT_FALSE(PrinterInfo::IsPrinterUsable("No such printer"));
}

TEST(PrinterList, ThePdfEntryHasTheMeasuresOfTheXpsWriterAndNoProperties) {
    const MessageBoxes boxes;
    PrinterInfo printers(/*owner=*/nullptr);
    // The file printer cannot print within 12 points of the edge.
    EXPECT_NEAR(printers.GetPhysicalOffsets().value().x, 42, 1);
    EXPECT_GT(printers.GetMaxCopies(printers.CurrentIndex()), 1);

    ASSERT_TRUE(printers.SelectPrinterByName(kPdfPrinterName));
    EXPECT_EQ(printers.GetPhysicalOffsets().value().x, 0);
    EXPECT_EQ(printers.GetMaxCopies(printers.CurrentIndex()), 1);
    EXPECT_TRUE(printers.ShowPropertySheet(/*owner=*/nullptr));
    EXPECT_THAT(boxes.texts, testing::ElementsAre("設定できる項目はありません"));
}

TEST(PrinterList, TheEngineGetsTheDriversSettingsWithTheRunsChoices) {
    PrinterInfo printers(/*owner=*/nullptr);
    DEVMODEA& wanted = printers.DeviceSettings();
    wanted.dmCopies = 3;
    wanted.dmOrientation = DMORIENT_LANDSCAPE;
    wanted.dmPaperSize = DMPAPER_USER;
    wanted.dmPaperWidth = 1234;
    const DEVMODEA* given = printers.CurrentDeviceSettings();
    ASSERT_TRUE(given);
    EXPECT_GT(given->dmSize, 0);
    EXPECT_EQ(given->dmCopies, 3);
    EXPECT_EQ(given->dmOrientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(given->dmPaperWidth, 1234);
    EXPECT_TRUE(given->dmFields & DM_PAPERWIDTH);
}

TEST(TestPrintSerial, SendsOnePageWithTwoLinesToThePrinter) {
    DeleteFileA(kFilePrinterPort);
    ASSERT_TRUE(PrintTestMark(PrinterInfo(/*owner=*/nullptr), 15.0, 12.0));
    const std::string job = ReadBytes(kFilePrinterPort);
    EXPECT_THAT(job, testing::HasSubstr("%%Pages: 1"));
    int lines = 0;
    for (auto at = job.find(" lineto\n"); at != std::string::npos; at = job.find(" lineto\n", at + 1))
        ++lines;
    EXPECT_EQ(lines, 2);
}

}  // namespace
