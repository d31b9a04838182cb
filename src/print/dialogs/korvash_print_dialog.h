// The print dialog and its option dialog with the code lists and the help of the tax-form family.
#pragma once

#include "print/dialogs/option/print_option_dialog.h"
#include "print/dialogs/print_dialog.h"

class KorvashPrintDialog : public PrintDialog {
public:
    KorvashPrintDialog(PrintInfoManager& manager, HMODULE resourceModule);
    bool ShowHelpById(int contextId) override;

protected:
    std::unique_ptr<PrintOptionDialog> CreateOptionDialog(PrintInfoManager& manager) override;
};

class KorvashPrintOptionDialog : public PrintOptionDialog {
public:
    KorvashPrintOptionDialog(HMODULE resourceModule, PrintInfoManager& manager);
    bool ShowHelpById(int contextId) override;
};
