#include "print/settings/template_row.h"

#include <cstdlib>

#include "util/text/mbcs.h"
#include "util/text/number_format.h"

namespace {

// The columns that are left out are present in a row but mean nothing to us.
enum Column : std::size_t {
    FormatKey = 0,
    DefinitionName,
    PaperText,
    BundleName,
    FormKind,
    PeriodFormat = 8,
    PrintOfficeName,
    PrintAccountingOfficeName,
    PrintPageNumbers,
    PageNumberStyle,
    PrintDate,
    KindOfPaper = 17,
    PreviewFlagA,
    PreviewFlagB,
    ManualScale,
    HorizontalMargin,
    VerticalMargin,
    ScalePercent,
    ModeOfMargin,
    OffersPeriodFormat,
    OffersOfficeName,
    OffersAccountingOfficeName,
    OffersPageNumbers,
    OffersPageNumberStyle,
    OffersDate,
    OffersTitle,
    OffersScale,
    Color = 34,
    Landscape,
    PaperCode,
    PaperLength,
    PaperWidth,
    FormWidth,
    AllPages = 46,
    Reserved1,
    Reserved2,
    PaperLock,
    Reserved3,
    Reserved4,
};

// As Windows numbers them.
constexpr std::int16_t kPortrait = 1;
constexpr std::int16_t kLandscape = 2;
constexpr std::int16_t kUserDefinedPaper = 256;

class Row {
public:
    explicit Row(std::span<const std::string> columns) : columns_(columns) {}

    std::string Text(Column column) const { return column < columns_.size() ? columns_[column] : ""; }
    bool Yes(Column column) const { return Text(column).starts_with('Y') || Text(column).starts_with('y'); }
    double Decimal(Column column) const { return ParseNumberText(Text(column)); }
    std::int16_t Integer(Column column) const {
        return static_cast<std::int16_t>(std::strtoll(Text(column).c_str(), nullptr, /*base=*/10));
    }

private:
    std::span<const std::string> columns_;
};

void ReadTexts(const Row& row, PrintLayoutBlock& layout) {
    CopyMbcs(layout.formatKey, row.Text(FormatKey));
    CopyMbcs(layout.reportTitle, row.Text(FormatKey));
    CopyMbcs(layout.paperText, row.Text(PaperText));
    CopyMbcs(layout.bundleName, row.Text(BundleName));
    CopyMbcs(layout.formKind, row.Text(FormKind));
    CopyMbcs(layout.reservedBefore[0], row.Text(Reserved1));
    CopyMbcs(layout.reservedBefore[1], row.Text(Reserved2));
    CopyMbcs(layout.paperLock, row.Text(PaperLock));
    CopyMbcs(layout.reservedAfter[0], row.Text(Reserved3));
    CopyMbcs(layout.reservedAfter[1], row.Text(Reserved4));
}

void ReadPrintedItems(const Row& row, PrintLayoutBlock& layout) {
    layout.periodFormat = row.Text(PeriodFormat) == "JI" ? 0 : 1;
    layout.printOfficeName = row.Yes(PrintOfficeName);
    layout.printAccountingOfficeName = row.Yes(PrintAccountingOfficeName);
    layout.printPageNumbers = row.Yes(PrintPageNumbers);
    layout.pageNumberStyle = row.Text(PageNumberStyle) == "PAGE_KANJI" ? 0 : 1;
    layout.printDate = row.Yes(PrintDate);
    layout.useProcessingDate = 1;
}

void ReadOffers(const Row& row, PrintLayoutBlock& layout) {
    layout.offersPeriodFormat = row.Yes(OffersPeriodFormat);
    layout.offersOfficeName = row.Yes(OffersOfficeName);
    layout.offersAccountingOfficeName = row.Yes(OffersAccountingOfficeName);
    layout.offersPageNumbers = row.Yes(OffersPageNumbers);
    layout.offersPageNumberStyle = row.Yes(OffersPageNumberStyle);
    layout.offersDate = row.Yes(OffersDate);
    layout.offersTitle = row.Yes(OffersTitle);
    layout.offersScale = row.Yes(OffersScale);
}

void ReadPlacement(const Row& row, PrintLayoutBlock& layout) {
    layout.previewFlagA = row.Yes(PreviewFlagA);
    layout.previewFlagB = row.Yes(PreviewFlagB);
    layout.manualScale = row.Yes(ManualScale);
    layout.baseHorizontalMargin = row.Decimal(HorizontalMargin);
    layout.baseVerticalMargin = row.Decimal(VerticalMargin);
    layout.scalePercent = row.Decimal(ScalePercent);
    const std::string mode = row.Text(ModeOfMargin);
    layout.baseMarginMode = mode == "PUNCH"    ? MarginMode::PunchHole
                            : mode == "DIRECT" ? MarginMode::Direct
                                               : MarginMode::Centered;
    layout.formWidth = row.Integer(FormWidth);
}

void ReadPaper(const Row& row, PrintLayoutBlock& layout) {
    const std::string kind = row.Text(KindOfPaper);
    layout.paperKind = kind == "SENYOU"   ? PaperKind::Preprinted
                       : kind == "SHITEI" ? PaperKind::Government
                                          : PaperKind::Blank;
    layout.color = row.Yes(Color);
    layout.orientation = layout.baseOrientation = row.Yes(Landscape) ? kLandscape : kPortrait;
    layout.paperCode = layout.basePaperCode = row.Integer(PaperCode);
    if (layout.paperCode == kUserDefinedPaper) {
        layout.paperLength = layout.basePaperLength = row.Integer(PaperLength);
        layout.paperWidth = layout.basePaperWidth = row.Integer(PaperWidth);
    }
}

}  // namespace

bool IsTemplateRowOf(std::span<const std::string> columns, std::string_view title) {
    constexpr std::size_t kKeyLength = sizeof PrintLayoutBlock::formatKey - 1;
    const std::string key = Row(columns).Text(FormatKey);
    return !key.starts_with('#') && key != "//" && CutMbcs(key, kKeyLength) == CutMbcs(title, kKeyLength);
}

PrintSettings SettingsFromTemplateRow(std::span<const std::string> columns) {
    const Row row(columns);
    PrintSettings settings{};
    CopyMbcs(settings.definitionName, row.Text(DefinitionName));
    PrintLayoutBlock& layout = settings.layout;
    ReadTexts(row, layout);
    ReadPrintedItems(row, layout);
    ReadOffers(row, layout);
    ReadPlacement(row, layout);
    ReadPaper(row, layout);
    layout.pageFrom = layout.pageTo = layout.firstPageNumber = layout.copies = 1;
    layout.allPages = row.Yes(AllPages);
    return settings;
}
