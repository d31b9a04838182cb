// The option dialog's second page: title, names, page numbers and date.
#include "print/dialogs/option/option_controls.h"
#include "print/dialogs/option/print_option_dialog.h"
#include "util/date.h"
#include "util/text/mbcs.h"

using namespace OptionControl;

namespace {

constexpr int kPeriodFormatList = 59047937;
constexpr int kPageNumberStyleList = 59047938;

int Today() {
    CDate today;
    today.SetToday();
    return today.Serial();
}

}  // namespace

void PrintOptionDialog::LoadPrintedItemsPage() {
    const PrintLayoutBlock& layout = settings_.layout;
    if (const auto editor = QueryControl<INPKitTextEdit>(kTitle)) {
        editor->SetMaxLength(sizeof layout.reportTitle - 1);
        editor->SetText(Bstr(ReadFixedText(layout.reportTitle)));
    }
    EnableControls({kTitle, "Static_ChohyoTitle"}, layout.offersTitle);

    FillComboFromList(kPeriodFormat, kPeriodFormatList);
    SelectComboValue(kPeriodFormat, layout.periodFormat);
    EnableControls({kPeriodFormat, "Static_KikanFormat"}, layout.offersPeriodFormat);

    SetChecked(kOfficeName, layout.printOfficeName);
    EnableControl(kOfficeName, layout.offersOfficeName);
    if (HasAccountingOfficeName()) {
        SetChecked(kAccountingOfficeName, layout.printAccountingOfficeName);
        EnableControl(kAccountingOfficeName, layout.offersAccountingOfficeName);
    } else {
        SetControlState(GetItemHandle(PrintedItems), kAccountingOfficeName, /*visible=*/false);
    }

    LoadPageNumberOptions();
    LoadDateOptions();
    if (const char* first = FirstOfferedControl()) {
        FocusControl(first);
    } else if (layout.offersDate) {
        FocusControl(kPrintDate);
    }
}

void PrintOptionDialog::LoadPageNumberOptions() {
    const PrintLayoutBlock& layout = settings_.layout;
    SetChecked(kPrintPageNumbers, layout.printPageNumbers);
    SetupIntegerEditor(kFirstPageNumber, layout.firstPageNumber, kPageNumbers);
    if (const auto editor = QueryControl<INPKitNumberEdit>(kFirstPageNumber)) {
        editor->SetSteps(/*smallStep=*/1, /*largeStep=*/5);
    }
    FillComboFromList(kPageNumberStyle, kPageNumberStyleList);
    SelectComboValue(kPageNumberStyle, layout.pageNumberStyle);

    EnableControl(kPrintPageNumbers, layout.offersPageNumbers);
    OnPageNumbersClicked();
    if (!layout.offersPageNumberStyle) EnableControls({kPageNumberStyle, kPageNumberStyleLabel}, false);
}

void PrintOptionDialog::LoadDateOptions() {
    const PrintLayoutBlock& layout = settings_.layout;
    SetChecked(kPrintDate, layout.printDate);
    SetChecked(layout.useProcessingDate ? kProcessingDate : kSpecifiedDate, true);
    acceptedDate_ = layout.specifiedDate;
    if (acceptedDate_ == 0) acceptedDate_ = Today();
    if (const auto editor = QueryControl<INPKitDateEdit>(kDate)) {
        editor->SetValue(acceptedDate_);
        editor->SetOption(1);
    }
    EnableControl(kPrintDate, layout.offersDate);
    EnableDateControls();
}

void PrintOptionDialog::StorePrintedItemsPage() {
    CheckDate();
    CheckFirstPageNumber();
    PrintLayoutBlock& layout = settings_.layout;
    if (const auto editor = QueryControl<INPKitTextEdit>(kTitle)) {
        Bstr title;
        if (SUCCEEDED(editor->GetText(title.Put()))) CopyMbcs(layout.reportTitle, title.Text());
    }
    layout.periodFormat = SelectedCode(kPeriodFormat);
    layout.printOfficeName = IsChecked(kOfficeName);
    layout.printAccountingOfficeName = HasAccountingOfficeName() && IsChecked(kAccountingOfficeName);
    layout.printPageNumbers = IsChecked(kPrintPageNumbers);
    layout.firstPageNumber = GetInteger(kFirstPageNumber);
    layout.pageNumberStyle = SelectedCode(kPageNumberStyle);
    layout.printDate = IsChecked(kPrintDate);
    layout.useProcessingDate = IsChecked(kProcessingDate);
    if (QueryControl(kDate)) layout.specifiedDate = acceptedDate_;
}

const char* PrintOptionDialog::FirstOfferedControl() const {
    const PrintLayoutBlock& layout = settings_.layout;
    if (layout.offersTitle) return kTitle;
    if (layout.offersPeriodFormat) return kPeriodFormat;
    if (layout.offersOfficeName) return kOfficeName;
    if (layout.offersAccountingOfficeName) return kAccountingOfficeName;
    return layout.offersPageNumbers ? kPrintPageNumbers : nullptr;
}

void PrintOptionDialog::OnPageNumbersClicked() {
    EnableControls({kFirstPageNumber, "Static_StartPageNo", kPageNumberStyle, kPageNumberStyleLabel},
                   settings_.layout.offersPageNumbers && IsChecked(kPrintPageNumbers));
}

void PrintOptionDialog::EnableDateControls() {
    const bool printed = settings_.layout.offersDate && IsChecked(kPrintDate);
    EnableControls({kProcessingDate, kSpecifiedDate}, printed);
    EnableControl(kDate, printed && !IsChecked(kProcessingDate));
}

void PrintOptionDialog::CheckDate() {
    const auto editor = QueryControl<INPKitDateEdit>(kDate);
    if (!editor) return;
    int date = 0;
    if (SUCCEEDED(editor->GetValue(&date)) && date != 0) {
        acceptedDate_ = date;
    } else {
        editor->SetValue(acceptedDate_);
        ShowMessageWithCaption(MessageKind::Warning,
                               "日付が正しくありません。2017/04/01 のように、年/月/日で入力してください。"
                               "元の日付に戻しました。");
    }
}

void PrintOptionDialog::CheckFirstPageNumber() {
    AcceptOrRestore(kFirstPageNumber, kPageNumbers, settings_.layout.firstPageNumber);
}
