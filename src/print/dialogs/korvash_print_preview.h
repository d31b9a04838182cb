// The preview window with the help of the tax-form family.
#pragma once

#include "print/dialogs/preview/print_preview.h"

class KorvashPrintPreview : public PrintPreview {
public:
    KorvashPrintPreview(HMODULE resourceModule, const PrintSettings& settings, std::string rfdFolder,
                        PrinterInfo& printers, IProvider* provider, IRWController* controller);
    bool ShowHelpById(int contextId) override;
};
