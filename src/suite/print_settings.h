// The settings of one print format, and the keys under which the settings store keeps them. The engine
// and the store read these records as raw bytes. Texts are zero-terminated, in code page 932.
#pragma once

#include <cstddef>
#include <cstdint>

enum class PaperKind : std::int16_t { Blank = 0, Preprinted = 1, Government = 2 };

namespace MarginMode {
enum : std::int16_t { PunchHole = 0, Centered = 1, Direct = 2 };
}  // namespace MarginMode

#pragma pack(push, 1)
// Lengths of paper are in 0.1 mm, margins in mm.
struct PrintLayoutBlock {
    char formatKey[61];
    char paperText[81];
    char bundleName[41];
    char formKind[41];
    std::int16_t pageFrom;
    std::int16_t pageTo;
    std::int16_t firstPageNumber;
    std::int16_t periodFormat;
    std::int32_t printOfficeName;
    std::int32_t printAccountingOfficeName;
    std::int32_t printPageNumbers;
    std::int16_t pageNumberStyle;  // 0 頁, 1 ページ
    std::int32_t printDate;
    std::int32_t useProcessingDate;
    std::int32_t specifiedDate;  // a serial day number; 0 is today
    char reportTitle[61];
    PaperKind paperKind;
    std::int32_t previewFlagA;
    std::int32_t previewFlagB;
    std::int32_t manualScale;
    double baseHorizontalMargin;
    double baseVerticalMargin;
    double scalePercent;
    std::int16_t baseMarginMode;
    std::int32_t offersPeriodFormat;
    std::int32_t offersOfficeName;
    std::int32_t offersAccountingOfficeName;
    std::int32_t offersPageNumbers;
    std::int32_t offersPageNumberStyle;
    std::int32_t offersDate;
    std::int32_t offersTitle;
    std::int32_t offersScale;
    char printerName[513];
    std::int32_t color;
    std::int16_t baseOrientation;
    std::int16_t basePaperCode;
    std::int16_t basePaperLength;
    std::int16_t basePaperWidth;
    std::int16_t formWidth;
    std::int16_t orientation;
    std::int16_t paperCode;
    std::int16_t paperLength;
    std::int16_t paperWidth;
    std::int16_t copies;
    std::int32_t allPages;
    char reservedBefore[2][11];
    char paperLock[11];
    char reservedAfter[2][11];
};

// Kept for each format and printer. The margins count from the paper's edge.
struct PrinterMarginRecord {
    std::int16_t paperSource;
    std::int32_t marginMode;
    double horizontalMargin;
    double verticalMargin;
};

struct PrintSettings {
    char definitionName[41];  // without ".rfd"
    PrintLayoutBlock layout;
    PrinterMarginRecord margins;
};

struct PrintFormatKey {
    std::int32_t reserved;
    char title[61];
};

struct PrintLayoutKey {
    PrintFormatKey format;
    char definitionName[41];
};

struct PrintPrinterKey {
    PrintLayoutKey layout;
    char printerName[513];
};
#pragma pack(pop)

static_assert(sizeof(PrintSettings) == 1050 && sizeof(PrintLayoutBlock) == 987 &&
              sizeof(PrinterMarginRecord) == 22);
static_assert(offsetof(PrintSettings, layout.pageFrom) == 265 &&
              offsetof(PrintSettings, layout.reportTitle) == 299);
static_assert(offsetof(PrintSettings, layout.paperKind) == 360 &&
              offsetof(PrintSettings, layout.scalePercent) == 390);
static_assert(offsetof(PrintSettings, layout.printerName) == 432 &&
              offsetof(PrintSettings, layout.formWidth) == 957);
static_assert(offsetof(PrintSettings, layout.copies) == 967 &&
              offsetof(PrintSettings, layout.paperLock) == 995);
static_assert(offsetof(PrintSettings, margins.horizontalMargin) == 1034);
static_assert(sizeof(PrintFormatKey) == 65 && sizeof(PrintLayoutKey) == 106 &&
              sizeof(PrintPrinterKey) == 619);
