// Edits the options of the current print format on two tab pages: the paper with its margins, and the
// printed items. It works on a copy of the settings, which only OK writes back.
#pragma once

#include "print/dialogs/print_window_base.h"
#include "print/settings/print_info_manager.h"

class PrintOptionDialog : public PrintWindowBase {
public:
    PrintOptionDialog(HMODULE resourceModule, PrintInfoManager& manager);

    bool Initialize() override;
    void InitControls() override;
    void OnItemActivated(int itemId) override;
    bool OnItemDeactivating(int oldItemId, int newItemId) override;
    bool OnOK() override;

protected:
    CommandMap OwnCommands() const override;
    // No control here is bound to an item.
    bool OnControlEvent(const ControlEventInfo&, bool, Variant&, INPKitCell*) override { return true; }
    bool OnValueChanged(const ControlEventInfo&, Variant&, ControlEventInfo&) override { return true; }
    virtual bool HasAccountingOfficeName() { return false; }

private:
    // Item and layout ids.
    enum Page : int { NoPage = -1, GeneralPaper = 403, PreprintedPaper = 404, PrintedItems = 405 };

    void StorePage(int page);
    void OnOkButton() { EndDialog(DialogResult::Ok); }
    int OnTabChanged(const CommandMessage&);
    int OnTabChanging(const CommandMessage&) { return 0; }

    // The paper page (paper_page.cpp).
    void LoadPaperPage();
    void LoadGeneralPaper();
    void StorePaperPage();
    bool CanChoosePaper() const;
    const char* FirstPaperControl() const;
    void CheckScale();
    void CheckVerticalMargin();
    void CheckHorizontalMargin();
    void OnManualScaleClicked();
    void OnMarginModeChosen();
    void ShowAutomaticScale();
    void OpenAlignment();

    // The page of printed items (printed_items_page.cpp).
    void LoadPrintedItemsPage();
    void LoadPageNumberOptions();
    void LoadDateOptions();
    void StorePrintedItemsPage();
    // Null when none of the options above the date is offered.
    const char* FirstOfferedControl() const;
    void OnPageNumbersClicked();
    void EnableDateControls();
    void CheckDate();
    void CheckFirstPageNumber();

    PrintInfoManager& manager_;
    PrintSettings settings_;
    const POINT physicalOffsets_;
    const Page paperPage_;
    int currentPage_ = NoPage;
    // What an editor goes back to after an entry that is out of range.
    double acceptedScale_ = 0;
    double acceptedVerticalMargin_ = 0;
    double acceptedHorizontalMargin_ = 0;
    int acceptedDate_ = 0;
};
