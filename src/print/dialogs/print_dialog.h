// Lets the user choose the format, the printer, the pages and the copies. It works on the manager's own
// settings and ends with DialogResult::Ok, Cancel or Preview; the caller saves them.
#pragma once

#include <memory>

#include "print/dialogs/print_window_base.h"
#include "print/settings/print_info_manager.h"

class PrintOptionDialog;

class PrintDialog : public PrintWindowBase {
public:
    PrintDialog(PrintInfoManager& manager, HMODULE resourceModule);

    void SetOptionHelpContext(int contextId) { optionHelpContext_ = contextId; }

    bool Initialize() override;
    void InitControls() override;
    bool OnOK() override;
    bool HasCommandHandler(const CommandMessage& message) override;
    bool DispatchCommand(const CommandMessage& message, int* result) override;
    bool OnWindowMessage(HWND, UINT, WPARAM, LPARAM, LRESULT& result) override;

protected:
    void SetupKitWindow() override;
    CommandMap OwnCommands() const override;
    virtual bool CanPreview() { return true; }
    virtual std::unique_ptr<PrintOptionDialog> CreateOptionDialog(PrintInfoManager& manager);

private:
    void FillFormatList();
    void FillPrinterList();
    void LoadRunSettings();
    void ShowPrinterDetails();
    void SelectChosenPrinter();
    bool CheckPrinterConnection();
    void RefreshOutputButtons();

    void OnFormatChosen();
    void OnPrinterChosen();
    void OpenOptionDialog();
    void OnPreview() { EndDialog(DialogResult::Preview); }
    void OnProperties();
    void OnRangeKindChosen();
    void CheckPageFrom();
    void CheckPageTo();
    void CheckCopies();

    PrintInfoManager& manager_;
    // What an editor goes back to after an entry that is out of range.
    int loadedPageFrom_ = 1;
    int loadedPageTo_ = 1;
    int loadedCopies_ = 1;
    NumberRange copiesRange_{1, 1};
    int optionHelpContext_ = 0;
};
