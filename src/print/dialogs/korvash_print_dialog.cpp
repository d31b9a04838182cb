/*
 * Connects the print dialog and its option dialog to the family's code lists and help, leaving the
 * rest to the base classes.
 */
#include "print/dialogs/korvash_print_dialog.h"

#include "family/window/family_traits.h"

KorvashPrintDialog::KorvashPrintDialog(PrintInfoManager& manager, HMODULE resourceModule)
    : PrintDialog(manager, resourceModule) {
    SetKorvashCodeListSource(*this);
}

bool KorvashPrintDialog::ShowHelpById(int contextId) { return ShowKorvashHelp(*this, contextId); }

// Overridden so that the option dialog made here has the same code lists and help as this one.
std::unique_ptr<PrintOptionDialog> KorvashPrintDialog::CreateOptionDialog(PrintInfoManager& manager) {
    return std::make_unique<KorvashPrintOptionDialog>(LayoutModule(), manager);
}

KorvashPrintOptionDialog::KorvashPrintOptionDialog(HMODULE resourceModule, PrintInfoManager& manager)
    : PrintOptionDialog(resourceModule, manager) {
    SetKorvashCodeListSource(*this);
}

bool KorvashPrintOptionDialog::ShowHelpById(int contextId) { return ShowKorvashHelp(*this, contextId); }
