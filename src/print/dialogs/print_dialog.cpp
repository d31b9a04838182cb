/*
 * Moves the run settings between the manager's layout block and the controls, and enables the
 * preview and OK buttons as long as the entries make sense. InitControls fills both lists and then
 * calls LoadRunSettings, which runs again after a change of format. Choosing a format or printer
 * acts on the manager at once, whereas page range and copies reach the layout block in OnOK. The
 * loaded values serve as fallbacks for the editors, so they have to be set before an editor is
 * checked.
 */
#include "print/dialogs/print_dialog.h"

#include <algorithm>

#include "print/dialogs/option/print_option_dialog.h"
#include "print/print_texts.h"
#include "uikit/native/mouse_pointer.h"
#include "util/text/mbcs.h"

namespace {

constexpr int kNoLayout = 0;
// Caps what a driver reports: an answer of 32767 gives a range of 1 to 9999.
constexpr int kMaxCopies = 9999;
constexpr int kMaxVisibleFormats = 10;

constexpr char kFormatList[] = "Combo_Shoshiki";
constexpr char kPrinterList[] = "Combo_Printer";
constexpr char kAllPages[] = "Radio_AllPage";
constexpr char kSelectedPages[] = "Radio_SelectPage";
constexpr char kPageFrom[] = "Edit_PageFrom";
constexpr char kPageTo[] = "Edit_PageTo";
constexpr char kCopies[] = "Edit_Copies";
constexpr char kPreviewButton[] = "Push_Preview";

}  // namespace

PrintDialog::PrintDialog(PrintInfoManager& manager, HMODULE resourceModule)
    : PrintWindowBase(kNoLayout, resourceModule), manager_(manager) {}

CommandMap PrintDialog::OwnCommands() const {
    // TextChanged just refreshes the buttons. The range check with its message waits for
    // FocusLost, because an editor emptied to take a new number would otherwise be refilled while
    // the user types.
    static const CommandMapEntry kRows[] = {
        OnControl(kFormatList, Event::SelectionConfirmed, &PrintDialog::OnFormatChosen),
        OnControl(kPrinterList, Event::SelectionConfirmed, &PrintDialog::OnPrinterChosen),
        OnControl("Push_Option", Event::Click, &PrintDialog::OpenOptionDialog),
        OnControl(kPreviewButton, Event::Click, &PrintDialog::OnPreview),
        OnControl("Push_Property", Event::Click, &PrintDialog::OnProperties),
        OnControl(kAllPages, Event::Click, &PrintDialog::OnRangeKindChosen),
        OnControl(kSelectedPages, Event::Click, &PrintDialog::OnRangeKindChosen),
        OnControl(kPageFrom, Event::TextChanged, &PrintDialog::RefreshOutputButtons),
        OnControl(kPageTo, Event::TextChanged, &PrintDialog::RefreshOutputButtons),
        OnControl(kCopies, Event::TextChanged, &PrintDialog::RefreshOutputButtons),
        OnControl(kPageFrom, Event::FocusLost, &PrintDialog::CheckPageFrom),
        OnControl(kPageTo, Event::FocusLost, &PrintDialog::CheckPageTo),
        OnControl(kCopies, Event::FocusLost, &PrintDialog::CheckCopies),
    };
    return kRows;
}

// The PrintWindowBase version looks at OwnCommands alone, so the framework's rows are added here.
// Keep this in step with DispatchCommand, or a message is announced that nothing runs.
bool PrintDialog::HasCommandHandler(const CommandMessage& message) {
    return PrintWindowBase::HasCommandHandler(message) || NCWindowBase::HasCommandHandler(message);
}

// The dialog's own rows come first and therefore win over a framework row for the same message.
bool PrintDialog::DispatchCommand(const CommandMessage& message, int* result) {
    return PrintWindowBase::DispatchCommand(message, result) ||
           NCWindowBase::DispatchCommand(message, result);
}

// The dialog has no bars for the framework's timer and frame messages to serve.
bool PrintDialog::OnWindowMessage(HWND, UINT, WPARAM, LPARAM, LRESULT& result) {
    result = 0;
    return false;
}

bool PrintDialog::Initialize() {
    const InnerWindowSpec content{
        .windowId = 101,
        .dialogId = 201,
        .module = LayoutModule(),
        .rect = {kDefaultInnerAnchor, InnerRectKind::Window, /*style=*/0x500000, 0, {100, 120}},
    };
    const InnerWindowSpec spacer;
    const InnerWindowSpec buttons{
        .windowId = 999,
        .dialogId = 203,
        .module = LayoutModule(),
        .rect = {"Rect_Buttons", InnerRectKind::Window, /*style=*/0x800000, 0, {100, 60}},
    };
    for (const InnerWindowSpec* inner : {&content, &spacer, &buttons}) Kit()->CreateInnerWindows(inner);
    return true;
}

void PrintDialog::SetupKitWindow() { SetCaption(kPrintCaption); }

// The lists are filled first because LoadRunSettings selects an entry by its index.
void PrintDialog::InitControls() {
    ShowText("Static_Chohyo", manager_.DocumentName());
    FillFormatList();
    FillPrinterList();
    LoadRunSettings();
}

void PrintDialog::FillFormatList() {
    const auto list = QueryList(kFormatList);
    if (!list) return;
    list->Clear();
    int position = 0;
    for (const PrintFormatRecord& format : manager_.Formats())
        list->AddItem(Bstr(format.paperText), &position);
    // At least one row even without formats; 25 formats give 10 rows.
    list->SetVisibleRows(std::clamp<int>(manager_.Formats().size(), 1, kMaxVisibleFormats));
    // Entries were added in the manager's order, so a list index is also a format index.
    // OnFormatChosen relies on this.
    list->SetCurSel(manager_.FindCurrentFormat());
}

// The entry's index is the printer's number, which SelectChosenPrinter hands back. Selecting the
// current one is left to LoadRunSettings.
void PrintDialog::FillPrinterList() {
    const auto list = QueryList(kPrinterList);
    if (!list) return;
    const PrinterInfo& printers = manager_.Printers();
    int position = 0;
    for (int i = 0; i < printers.Count(); ++i) list->AddItem(Bstr(printers.GetPrinterName(i)), &position);
}

// Shows the printer, the pages and the copies of the current format.
void PrintDialog::LoadRunSettings() {
    const PrintLayoutBlock& layout = manager_.Settings().layout;
    // The printer must be current before the next line asks for its index and ShowPrinterDetails
    // for its driver, port and copy limit.
    manager_.Printers().SelectPrinterByName(ReadFixedText(layout.printerName));
    SelectIndex(kPrinterList, manager_.Printers().CurrentIndex());

    // Any stored value other than 1 selects the page range.
    SetChecked(layout.allPages == 1 ? kAllPages : kSelectedPages, true);
    loadedPageFrom_ = layout.pageFrom;
    loadedPageTo_ = layout.pageTo;
    loadedCopies_ = layout.copies;
    SetupIntegerEditor(kPageFrom, loadedPageFrom_, kPageNumbers);
    SetupIntegerEditor(kPageTo, loadedPageTo_, kPageNumbers);
    // Sets up the copies editor too, as its range depends on the printer; loadedCopies_ must hold
    // the layout's value by now.
    ShowPrinterDetails();
    // Comes last because it ends in RefreshOutputButtons, which reads all three editors.
    OnRangeKindChosen();
}

void PrintDialog::ShowPrinterDetails() {
    const PrinterInfo& printers = manager_.Printers();
    ShowText("Static_TypeBody", printers.GetCurrentDriverName());
    ShowText("Static_WhereBody", printers.GetCurrentPortName());

    // A driver that answers 0 or a negative number still counts as able to print one copy.
    const int maxCopies = std::clamp(printers.GetMaxCopies(printers.CurrentIndex()), 1, kMaxCopies);
    copiesRange_.maximum = maxCopies;
    // Keeps the fallback inside the new range. With 5 copies loaded and a limit of 3 it becomes 3,
    // and stays 3 for later printers until LoadRunSettings reads the layout again.
    loadedCopies_ = std::min(loadedCopies_, maxCopies);
    SetupIntegerEditor(kCopies, loadedCopies_, copiesRange_);
    EnableControl(kCopies, maxCopies > 1);
}

// An absent number reads as 0 and so disables both buttons. Pages 3 to 2 fail as well, unless all
// pages are chosen, when the two editors don't count. The upper limits are left to the checks on
// FocusLost and in OnOK. CanPreview governs the OK button as well as the preview.
void PrintDialog::RefreshOutputButtons() {
    const int from = GetInteger(kPageFrom);
    const bool pagesValid = IsChecked(kAllPages) || (from > 0 && from <= GetInteger(kPageTo));
    EnableControls({kPreviewButton, "OkButton"}, pagesValid && GetInteger(kCopies) > 0 && CanPreview());
}

void PrintDialog::OnFormatChosen() {
    const int current = manager_.FindCurrentFormat();
    const int chosen = SelectedIndex(kFormatList).value_or(current);
    // Choosing the current format again must not reload it, since that would overwrite pages and
    // copies already typed.
    if (chosen == current) return;
    if (manager_.SelectFormat(chosen)) {
        LoadRunSettings();
    } else {
        // The list must not name a format other than the one that would be printed.
        SelectIndex(kFormatList, current);
    }
}

// OnProperties and OnOK repeat this, so that they work on the printer the list shows. Without the
// list the current printer stays.
void PrintDialog::SelectChosenPrinter() {
    if (const auto index = SelectedIndex(kPrinterList)) manager_.Printers().SelectPrinter(*index);
}

// Selecting comes first, as the following calls take no printer and work on the manager's state.
// The buttons come last because ShowPrinterDetails may have put another number of copies in the
// editor.
void PrintDialog::OnPrinterChosen() {
    SelectChosenPrinter();
    ShowPrinterDetails();
    manager_.LoadPrinterRecord();
    RefreshOutputButtons();
}

// Virtual, so that a derived dialog can supply its own option dialog.
std::unique_ptr<PrintOptionDialog> PrintDialog::CreateOptionDialog(PrintInfoManager& manager) {
    return std::make_unique<PrintOptionDialog>(LayoutModule(), manager);
}

void PrintDialog::OpenOptionDialog() {
    const auto dialog = CreateOptionDialog(manager_);
    dialog->SetHelpContextId(optionHelpContext_);
    if (dialog->DoModal(Host()) == DialogResult::Ok) manager_.SaveSettings();
}

// The number of copies makes a round trip: from the editor to the device settings, through the
// property sheet and back. CheckCopies then judges it, since the sheet may return a number outside
// copiesRange_.
void PrintDialog::OnProperties() {
    SelectChosenPrinter();
    if (!CheckPrinterConnection()) return;
    PrinterInfo& printers = manager_.Printers();
    printers.DeviceSettings().dmCopies = GetInteger(kCopies);
    printers.ShowPropertySheet(Kit()->GetOwnerWindow());
    SetupIntegerEditor(kCopies, printers.DeviceSettings().dmCopies, copiesRange_);
    CheckCopies();
}

void PrintDialog::OnRangeKindChosen() {
    EnableControls({kPageFrom, kPageTo}, IsChecked(kSelectedPages));
    RefreshOutputButtons();
}

// The accepted value is not kept as the new fallback. If the layout had page 1 and the user enters
// 5 and later 0, the editor goes back to 1, not to 5.
void PrintDialog::CheckPageFrom() {
    AcceptOrRestore(kPageFrom, kPageNumbers, loadedPageFrom_);
    RefreshOutputButtons();
}

void PrintDialog::CheckPageTo() {
    AcceptOrRestore(kPageTo, kPageNumbers, loadedPageTo_);
    RefreshOutputButtons();
}

void PrintDialog::CheckCopies() {
    AcceptOrRestore(kCopies, copiesRange_, loadedCopies_);
    RefreshOutputButtons();
}

bool PrintDialog::CheckPrinterConnection() {
    const PrinterInfo& printers = manager_.Printers();
    // The pointer object lives as long as the if statement, so it is gone before the message box
    // opens.
    if (const NPMousePointer wait; printers.IsCurrentPrinterUsable()) return true;
    ShowMessage(MessageKind::Error, kPrintCaption, PrinterUnreachableText(printers.GetCurrentPrinterName()));
    return false;
}

// Stores into the manager's layout step by step, so the printer and the kind of range are already
// written when a later check answers false.
bool PrintDialog::OnOK() {
    SelectChosenPrinter();
    PrinterInfo& printers = manager_.Printers();
    PrintLayoutBlock& layout = manager_.Settings().layout;
    CopyMbcs(layout.printerName, printers.GetCurrentPrinterName());
    // A missing radio button reads as unchecked, which would turn a stored "all pages" into a
    // range.
    if (QueryControl(kAllPages)) layout.allPages = IsChecked(kAllPages);
    // Enter ends the dialog without taking the focus from an editor, so the values are judged once more. One
    // that was put back is seen before anything prints.
    TakePutBack();
    // The flag was cleared just before, so an entry put back at an earlier loss of focus, of which
    // the user has been told, does not stop this OK.
    layout.pageFrom = AcceptOrRestore(kPageFrom, kPageNumbers, loadedPageFrom_);
    layout.pageTo = AcceptOrRestore(kPageTo, kPageNumbers, loadedPageTo_);
    layout.copies = AcceptOrRestore(kCopies, copiesRange_, loadedCopies_);
    // Tested after all three editors, so that several wrong entries are put back in one attempt.
    if (TakePutBack()) return false;
    // The driver's copy count has to agree with the layout's, which may differ from what the
    // property sheet left there.
    printers.DeviceSettings().dmCopies = layout.copies;
    return CheckPrinterConnection();
}
