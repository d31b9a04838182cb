// Prints one form, on a printer or into a PDF file.
#pragma once

#include <optional>

#include "base/com_object.h"
#include "host/engine/page/composer.h"
#include "suite/print_engine.h"

namespace engine {

class PrintEngine : public ComObject<IPrintEngine> {
public:
    int __stdcall Prepare(const PrintSettings* settings, IPrinterList* printers, IProvider* provider,
                          IRWController* controller, ICancelDialogManager* progress,
                          const char* rfdFolder) override;
    int __stdcall Print(HWND owner) override;
    HMODULE __stdcall GetResourceModule() override;
    NPKitWindow* __stdcall CreateProgressWindow(ICancelDialogManager* progress, int forPreview) override;

private:
    struct Job {
        const PrintSettings& settings;
        IPrinterList& printers;
        IProvider& provider;
        IRWController& controller;
        ICancelDialogManager& progress;
        std::string folder;

        // These answer false once the user knows why, or throw PrintError.
        bool Run(HWND owner) const;
        bool SendToPrinter(const Page& form) const;
        bool SaveAsPdf(const Page& form, HWND owner) const;
    };

    std::optional<Job> job_;
};

}  // namespace engine
