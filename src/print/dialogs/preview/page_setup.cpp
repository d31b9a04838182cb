#include "print/dialogs/preview/page_setup.h"

#include <algorithm>

#include "print/dialogs/margins.h"
#include "util/text/mbcs.h"

namespace {

constexpr int kPunchHoleMargin = 200;
constexpr int kFullSize = 100;

int CenteredMargin(const PrintLayoutBlock& layout) {
    const SIZE paper = PrinterInfo::GetPaperDimensions(layout.paperCode).value_or(SIZE{});
    const int side = layout.orientation == DMORIENT_PORTRAIT ? paper.cx : paper.cy;
    const int percent = layout.offersScale ? TruncateSetting(layout.scalePercent) / 10 * 10 : kFullSize;
    return (side - layout.formWidth * percent / kFullSize) / 2;
}

int LeftMargin(const PrintSettings& settings) {
    switch (settings.margins.marginMode) {
        case MarginMode::PunchHole: return kPunchHoleMargin;
        case MarginMode::Centered: return CenteredMargin(settings.layout);
        default: return TruncateSetting(settings.margins.horizontalMargin * kTenthsPerMm);
    }
}

}  // namespace

POINT CalcPageOffsets(const PrintSettings& settings, POINT physicalOffsets) {
    const int top = TruncateSetting(settings.margins.verticalMargin * kTenthsPerMm);
    return {std::max(0L, LeftMargin(settings) - physicalOffsets.x), std::max(0L, top - physicalOffsets.y)};
}

PageSetup::PageSetup(const PrintSettings& settings, PrinterInfo& printers)
    : formatKey_(ReadFixedText(settings.layout.formatKey)),
      printer_(ReadFixedText(settings.layout.printerName)) {
    if (printers.ShowProperties(/*owner=*/nullptr, /*showSheet=*/false)) {
        printer_ = printers.GetCurrentPrinterName() + "," + printers.GetCurrentDriverName() + "," +
                   printers.GetCurrentPortName();
        deviceSettings_ = printers.CopyDeviceSettings();
    }
    const PrintLayoutBlock& layout = settings.layout;
    const POINT offsets = CalcPageOffsets(settings, printers.GetPhysicalOffsets().value_or(POINT{}));
    record_ = {
        .formatKey = formatKey_.c_str(),
        .firstPage = layout.pageFrom,
        .lastPage = layout.pageTo,
        .firstPageNumber = layout.firstPageNumber,
        .horizontalOffset = offsets.x,
        .verticalOffset = offsets.y,
        .printer = printer_.c_str(),
        .orientation = layout.orientation,
        .color = layout.color,
        .previewFlagA = layout.previewFlagA,
        .deviceSettings = deviceSettings_.Get(),
        .deviceSettingsSize = deviceSettings_.Size(),
        .allPages = layout.allPages,
        .horizontalPercent = kFullSize,
        .verticalPercent = kFullSize,
        .previewFlagB = layout.previewFlagB,
    };
}
