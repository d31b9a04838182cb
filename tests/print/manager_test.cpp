#include "tests/print/print_run.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

using FormatManager = PrintRun;

auto Paper(const char* text) { return Field(&PrintFormatRecord::paperText, text); }

TEST_F(FormatManager, ListsTheSameFormatsFromTheTemplateAndLaterFromTheBundle) {
    for (const char* run : {"first", "with a format that the store lacks", "third"}) {
        ASSERT_TRUE(Begin()) << run;
        EXPECT_THAT(manager_->Formats(),
                    ElementsAre(Paper("A4/縦"), Paper("A4/縦/カラー"), Paper("A4/縦/OCR")));
        EXPECT_EQ(manager_->FindCurrentFormat(), Plain);
        EXPECT_STREQ(Layout().printerName, kFilePrinter);
        store_->Forget("Todokede10_3_Color");
    }
    EXPECT_EQ(manager_->DocumentName(), "消費税の特定新規設立法人に該当する旨の届出書");
    EXPECT_THAT(boxes_.texts, ElementsAre());
}

TEST_F(FormatManager, RemembersTheFormatButThePagesAndCopiesOnlyForAHandOver) {
    ASSERT_TRUE(Begin());
    EXPECT_FALSE(manager_->SelectFormat(-1));
    EXPECT_FALSE(manager_->SelectFormat(3));
    ASSERT_TRUE(manager_->SelectFormat(Preprinted));
    Layout().copies = 3;
    Layout().allPages = 0;
    ASSERT_TRUE(manager_->SaveSettings());

    ASSERT_TRUE(Begin(/*resetRun=*/false));
    EXPECT_EQ(manager_->FindCurrentFormat(), Preprinted);
    EXPECT_EQ(manager_->Printers().DeviceSettings().dmCopies, 3);
    EXPECT_EQ(int{Layout().allPages}, 0);

    ASSERT_TRUE(Begin());
    EXPECT_EQ(int{Layout().copies}, 1);
    EXPECT_EQ(int{Layout().allPages}, 1);

    store_->currentFormat = "Gone";
    ASSERT_TRUE(Begin());
    EXPECT_EQ(manager_->FindCurrentFormat(), Plain);
}

TEST_F(FormatManager, KeepsMarginsForEachPrinter) {
    ASSERT_TRUE(Begin());
    const double base = Margins().verticalMargin;
    Margins().verticalMargin = base + 5;
    ASSERT_TRUE(manager_->SaveSettings());

    ASSERT_TRUE(Begin());
    const auto marginOn = [this](const char* printer) {
        EXPECT_TRUE(manager_->Printers().SelectPrinterByName(printer));
        manager_->LoadPrinterRecord();
        return Margins().verticalMargin;
    };
    EXPECT_EQ(marginOn(kPdfPrinterName), base);
    EXPECT_EQ(marginOn(kFilePrinter), base + 5);
}

TEST_F(FormatManager, SaysWhyWhenThereIsNoFormatToPrint) {
    EXPECT_FALSE(Begin(/*resetRun=*/true, Title, MissingBundle));
    EXPECT_FALSE(Begin(/*resetRun=*/true, UnknownTitle));
    ASSERT_TRUE(Begin());
    EXPECT_FALSE(Begin(/*resetRun=*/true, Title, MissingBundle));
    store_->opens = false;
    EXPECT_FALSE(Begin());
    EXPECT_FALSE(manager_->SaveSettings());
    EXPECT_THAT(boxes_.texts,
                ElementsAre(HasSubstr("Print_Missing.TPL"),
                            AllOf(HasSubstr("書式が見つからない"), HasSubstr("Print_Todokede.TPL")),
                            HasSubstr("Missing.rfb"), HasSubstr("設定を読み書きできない")));
}

// A store that cannot keep the settings tells the user itself. The run goes on as the template sets it, in
// any format chosen.
TEST_F(FormatManager, TakesTheTemplatesSettingsThatTheStoreCannotKeep) {
    ASSERT_TRUE(Begin());
    store_->Forget("Todokede10_3_Color");
    store_->saves = false;
    for (const char* run : {"with a format that the store lacks", "with a store that keeps nothing"}) {
        ASSERT_TRUE(Begin()) << run;
        EXPECT_THAT(manager_->Formats(),
                    ElementsAre(Paper("A4/縦"), Paper("A4/縦/カラー"), Paper("A4/縦/OCR")));
        ASSERT_TRUE(manager_->SelectFormat(Government));
        EXPECT_STREQ(Layout().paperText, "A4/縦/カラー");
        EXPECT_STREQ(Layout().printerName, kFilePrinter);
        EXPECT_FALSE(manager_->SaveSettings());
        store_->Forget("Todokede10_3");
    }
    EXPECT_THAT(boxes_.texts, ElementsAre());
}

TEST_F(FormatManager, AMissingSessionEndsTheRunWithAMessage) {
    const StandIn noSession(kPrintSessionClass, nullptr);
    EXPECT_FALSE(Begin());
    manager_.reset();
    EXPECT_THAT(boxes_.texts, ElementsAre(HasSubstr("開始できない")));
}

}  // namespace
