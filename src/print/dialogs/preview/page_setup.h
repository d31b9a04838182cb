// The page as the preview control is to lay it out.
#pragma once

#include <string>

#include "print/printers/printer_info.h"
#include "suite/print_settings.h"

// From the corner of the printable area to that of the form. Both are in 0.1 mm.
POINT CalcPageOffsets(const PrintSettings& settings, POINT physicalOffsets);

// Owns what the record points to.
class PageSetup {
public:
    PageSetup(const PrintSettings& settings, PrinterInfo& printers);
    PageSetup(const PageSetup&) = delete;
    PageSetup& operator=(const PageSetup&) = delete;

    const PreviewPageSetup& Record() const { return record_; }

private:
    std::string formatKey_;
    std::string printer_;
    DeviceSettingsBuffer deviceSettings_;
    PreviewPageSetup record_{};
};
