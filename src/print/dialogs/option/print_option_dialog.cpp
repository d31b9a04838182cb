#include "print/dialogs/option/print_option_dialog.h"

#include "print/dialogs/option/option_controls.h"

using namespace OptionControl;

namespace {

constexpr int kLayout = 401;

}  // namespace

PrintOptionDialog::PrintOptionDialog(HMODULE resourceModule, PrintInfoManager& manager)
    : PrintWindowBase(kLayout, resourceModule),
      manager_(manager),
      settings_(manager.Settings()),
      physicalOffsets_(manager.Printers().GetPhysicalOffsets().value_or(POINT{})),
      paperPage_(settings_.layout.paperKind == PaperKind::Preprinted ? PreprintedPaper : GeneralPaper) {}

CommandMap PrintOptionDialog::OwnCommands() const {
    using Self = PrintOptionDialog;
    static const CommandMapEntry kRows[] = {
        OnControl("Push_OK", Event::Click, &Self::OnOkButton),
        OnControl("Push_Cancel", Event::Click, &Self::OnCancelCommand),
        OnControl("Button_Adjust", Event::Click, &Self::OpenAlignment),
        OnControl(kPrintPageNumbers, Event::Click, &Self::OnPageNumbersClicked),
        OnControl(kPrintDate, Event::Click, &Self::EnableDateControls),
        OnControl(kProcessingDate, Event::Click, &Self::EnableDateControls),
        OnControl(kSpecifiedDate, Event::Click, &Self::EnableDateControls),
        OnControl(kDate, Event::FocusLost, &Self::CheckDate),
        OnControl(kManualScale, Event::Click, &Self::OnManualScaleClicked),
        OnControl(kScale, Event::FocusLost, &Self::CheckScale),
        OnControl(kVerticalMargin, Event::FocusLost, &Self::CheckVerticalMargin),
        OnControl(kHorizontalMargin, Event::FocusLost, &Self::CheckHorizontalMargin),
        OnControl(kPunchHole, Event::Click, &Self::OnMarginModeChosen),
        OnControl(kCentered, Event::Click, &Self::OnMarginModeChosen),
        OnControl(kDirect, Event::Click, &Self::OnMarginModeChosen),
        OnControl(kPaper, Event::SelectionConfirmed, &Self::ShowAutomaticScale),
        OnControl(kFirstPageNumber, Event::FocusLost, &Self::CheckFirstPageNumber),
        OnControl(kTabs, Event::TabChanged, &Self::OnTabChanged),
        OnControl(kTabs, Event::TabChanging, &Self::OnTabChanging),
    };
    return kRows;
}

bool PrintOptionDialog::Initialize() {
    SetCaption("書式の設定");
    for (const Page page : {paperPage_, PrintedItems})
        RegisterItemTemplate(kTabs, page, page, LayoutModule());
    return true;
}

void PrintOptionDialog::InitControls() {
    CreateRegisteredItems(/*withTabs=*/true);
    SetFocusItem(paperPage_);
}

void PrintOptionDialog::OnItemActivated(int itemId) {
    currentPage_ = itemId;
    if (itemId == paperPage_) LoadPaperPage();
    if (itemId == PrintedItems) LoadPrintedItemsPage();
}

bool PrintOptionDialog::OnItemDeactivating(int oldItemId, int newItemId) {
    currentPage_ = newItemId;
    StorePage(oldItemId);
    return true;
}

void PrintOptionDialog::StorePage(int page) {
    if (page == paperPage_) StorePaperPage();
    if (page == PrintedItems) StorePrintedItemsPage();
}

int PrintOptionDialog::OnTabChanged(const CommandMessage&) {
    if (currentPage_ == NoPage) return 0;
    const char* first = currentPage_ == paperPage_ ? FirstPaperControl() : FirstOfferedControl();
    FocusControl(first ? first : kTabs);
    return 0;
}

bool PrintOptionDialog::OnOK() {
    StorePage(currentPage_);
    manager_.Settings() = settings_;
    // Saving takes the paper from the device settings, so they may not change before now.
    if (paperPage_ == GeneralPaper) {
        DEVMODEA& device = manager_.Printers().DeviceSettings();
        device.dmPaperSize = settings_.layout.paperCode;
        device.dmOrientation = settings_.layout.orientation;
    }
    return true;
}
