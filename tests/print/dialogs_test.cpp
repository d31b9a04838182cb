#include <functional>

#include "print/dialogs/alignment/print_adjust_dialog.h"
#include "print/dialogs/korvash_print_dialog.h"
#include "print/job/print_base.h"
#include "tests/print/print_run.h"

namespace {

// A dialog in the real kit, with the engine's layout, that a test works once it is open.
template <class Dialog>
class Driven : public Dialog {
public:
    using Dialog::Dialog;
    using Dialog::SelectedIndex;

    // A dialog that the steps leave open is cancelled.
    int Run(std::function<void()> steps) {
        steps_ = std::move(steps);
        return this->DoModal(/*host=*/nullptr);
    }

    void Click(const char* name) {
        this->SetChecked(name, true);
        Raise(name, Event::Click);
    }
    void Pick(const char* list, int index) {
        this->SelectIndex(list, index);
        Raise(list, Event::SelectionConfirmed);
    }
    // What the editor shows once the focus has left it.
    double Enter(const char* editor, double value) {
        this->SetNumberValue(editor, value);
        Raise(editor, Event::FocusLost);
        return this->GetNumberValue(editor).value();
    }
    bool IsEnabled(const char* name) {
        HWND window = nullptr;
        this->QueryControl(name)->GetHWND(&window);
        return IsWindowEnabled(window);
    }

private:
    void OnInitialUpdate() override {
        Dialog::OnInitialUpdate();
        steps_();
        PostMessageA(this->GetKitHWND(), WM_COMMAND, IDCANCEL, 0);
    }
    void Raise(const char* name, int event) {
        int result = 0;
        EXPECT_TRUE(this->DispatchCommand({.eventCode = event, .controlName = name}, &result)) << name;
    }

    std::function<void()> steps_;
};

class PrintDialogs : public PrintRun {
protected:
    void SetUp() override { ASSERT_TRUE(Begin()); }
    HMODULE Layouts() { return engine_->GetResourceModule(); }

    ComPtr<IPrintEngine> engine_ = CreatePrintEngine();
};

TEST_F(PrintDialogs, OnlyAValidRangeCanBePrinted) {
    Driven<KorvashPrintDialog> dialog(*manager_, Layouts());
    const int result = dialog.Run([&] {
        EXPECT_FALSE(dialog.IsEnabled("Edit_PageFrom"));
        dialog.Click("Radio_SelectPage");
        EXPECT_EQ(dialog.Enter("Edit_PageFrom", 0), 1);
        dialog.Enter("Edit_PageFrom", 5);
        EXPECT_FALSE(dialog.IsEnabled("OkButton"));
        EXPECT_FALSE(dialog.IsEnabled("Push_Preview"));
        dialog.Enter("Edit_PageTo", 6);
        EXPECT_TRUE(dialog.IsEnabled("OkButton"));
        dialog.Enter("Edit_Copies", 2);
        dialog.EndDialog(DialogResult::Ok);
    });
    EXPECT_EQ(result, DialogResult::Ok);
    EXPECT_EQ((std::vector<int>{Layout().allPages, Layout().pageFrom, Layout().pageTo, Layout().copies}),
              (std::vector{0, 5, 6, 2}));
    EXPECT_EQ(manager_->Printers().DeviceSettings().dmCopies, 2);
}

TEST_F(PrintDialogs, AnotherFormatStartsAfreshAndAPdfHasOneCopy) {
    Driven<KorvashPrintDialog> dialog(*manager_, Layouts());
    const int result = dialog.Run([&] {
        dialog.Click("Radio_SelectPage");
        dialog.Enter("Edit_PageTo", 6);
        dialog.Pick("Combo_Shoshiki", Preprinted);
        EXPECT_EQ(dialog.GetNumberValue("Edit_PageTo"), 1);
        EXPECT_FALSE(dialog.IsEnabled("Edit_PageTo"));
        dialog.Enter("Edit_Copies", 2);
        dialog.Pick("Combo_Printer", manager_->Printers().Count() - 1);
        EXPECT_EQ(dialog.GetNumberValue("Edit_Copies"), 1);
        EXPECT_FALSE(dialog.IsEnabled("Edit_Copies"));
        dialog.Click("Push_Preview");
    });
    EXPECT_EQ(result, DialogResult::Preview);
    EXPECT_EQ(manager_->FindCurrentFormat(), Preprinted);
    EXPECT_STREQ(Layout().printerName, kPdfPrinterName);
}

TEST_F(PrintDialogs, TheOptionsOfBothPagesCountOnlyAfterOk) {
    constexpr int kPrintedItemsPage = 405;
    for (const bool confirm : {false, true}) {
        Driven<KorvashPrintOptionDialog> dialog(Layouts(), *manager_);
        dialog.Run([&] {
            EXPECT_EQ(dialog.Enter("NumEditor_Scale", 201), 100);
            dialog.Enter("NumEditor_VMargin", 20.5);
            EXPECT_EQ(dialog.Enter("NumEditor_VMargin", 1), 20.5) << "closer than the printer can print";
            dialog.SelectComboValue("Combo_PrintPaper", /*upright A3=*/1);
            dialog.Pick("Combo_PrintPaper", dialog.SelectedIndex("Combo_PrintPaper").value());
            dialog.SetFocusItem(kPrintedItemsPage);
            dialog.Click("Check_PrintPageNo");
            dialog.Click(confirm ? "Push_OK" : "Push_Cancel");
        });
        manager_->SaveSettings();
        EXPECT_EQ(Layout().paperCode == DMPAPER_A3, confirm);
        EXPECT_EQ(Layout().scalePercent == 140, confirm);
        EXPECT_EQ(Margins().verticalMargin == 20.5, confirm);
        EXPECT_EQ(Layout().printPageNumbers == 1, confirm);
    }
}

TEST_F(PrintDialogs, TheWizardMovesTheMarginsOnceAndNoFurtherThanThePrinterCanPrint) {
    Margins().horizontalMargin = 10.0;
    Margins().verticalMargin = 12.0;
    Driven<CPrintAdjustBaseDialog> wizard(Layouts(), *manager_);
    const int result = wizard.Run([&] {
        wizard.Click("ITEMID_NEXT");
        wizard.Click("Radio_Adjust");
        wizard.Pick("Combo_Length", /*to the left=*/0);
        EXPECT_EQ(wizard.Enter("Edit_Length", 5.9), 0);
        EXPECT_EQ(wizard.Enter("Edit_Length", 5.8), 5.8);
        wizard.Enter("Edit_Cross", 3.0);
        for (const char* button : {"ITEMID_NEXT", "ITEMID_PREV", "ITEMID_NEXT"}) wizard.Click(button);
        EXPECT_EQ(double{Margins().verticalMargin}, 12.0);
        wizard.Click("ITEMID_NEXT");
    });
    EXPECT_EQ(result, DialogResult::Ok);
    EXPECT_EQ(double{Margins().horizontalMargin}, 4.2);
    EXPECT_EQ(double{Margins().verticalMargin}, 15.0);
}

}  // namespace
