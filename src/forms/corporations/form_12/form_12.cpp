// 第12号様式 消費税会計年度等届出書
#include "forms/common/form_classes.h"
#include "forms/corporations/form_12/captions.h"

namespace {

// Describes the accounting period notice, which only corporations are checked for: the number
// check and the boxes both work in corporate mode. Edition 4 swaps in its own cells for the tax
// office, the name and the corporate number, while the other cells serve every edition. Values are
// entered or imported into items, and the print tables read them from there. The taxpayer block
// prints through the shared kShortTaxpayerFields, so kFields here starts only at the accounting
// period.
constexpr int kFoundingEra = 6019;
constexpr int kEdition = 6040;
constexpr int kCorporateNumber = 6041;
constexpr int kNumberBoxes = 16043;

// Cells 168, 166 and 167 reach the same items as 004, 014 and 015, so the two layouts of kGroups
// edit the same values. Cell 020 falls on 6019, which is kFoundingEra.
constexpr CellRun kCells[] = {
    {"001-040", 6000},
    {"168", 6003},      // 税務署
    {"166 167", 6013},  // 名称及び代表者氏名
    {"171", kCorporateNumber},
};
constexpr CellGroup kGroups[] = {{!When{4}, "004 014 015 118 159-161"}, {{4}, "162-171"}};
// Used twice in kInfo, as listItems on the screen and as listTexts in print, so a list added here
// takes effect in both.
constexpr ListItem kListItems[] = {{kFoundingEra, CodeList::Era}};
constexpr ImportRun kImports[] = {{6003, base_info::kShortTaxpayer},
                                  {6036, base_info::kAccountant},
                                  {kCorporateNumber, base_info::kCorporateNumber}};
constexpr NumberCell kNumberCells[] = {{kAlways, "171"}};

// The description of the taxable transfers has five lines, items 6026 to 6030, but its fields are
// not adjacent. The first line prints in 2174, right after the starting date, and the other four
// in 2254 to 2257.
constexpr PrintRun kFields[] = {
    {.field = 2167, .item = 6015, .count = 4},          // 定めた会計年度等
    {.field = 2140, .item = kFoundingEra, .count = 4},  // 設立年月日
    {.field = 2171, .item = 6023, .count = 4},  // 課税資産の譲渡等を開始した日, その内容
    {.field = 2254, .item = 6027, .count = 4},  // その内容の続き
    {.field = 2225, .item = 6031, .count = 5},  // 参考事項
    {.field = 2072, .item = 6036, .count = 4},  // 税理士
    {.field = 2601, .item = kNumberBoxes, .count = 13},
};
// The runs leave out 6019 because the founding era is a list choice and not a number to format; it
// reaches the page through listTexts.
constexpr NumberRun kNumbers[] = {
    {6000, 6002, kTwoPlaces}, {6015, 6018, kTwoPlaces}, {6020, 6025, kTwoPlaces}};
// Fills the 13 items from 16043 that the last row of kFields prints in fields 2601 to 2613.
constexpr NumberBoxes kBoxes[] = {{kNumberBoxes, NumberSource::Corporate}};

constexpr TodokedeFormInfo kInfo = {
    .number = "12",
    .bookIid = Guid("{205B6467-98A7-4DBD-8F79-AEDE9C7ED1D6}"),
    .printBookIid = Guid("{A3C6BD56-B59A-4A86-A9B0-ED65B8AAF9FE}"),
    .storeIid = Guid("{15B0AECA-510D-4CAF-9D73-0071F10B2934}"),
    .itemBase = 6000,
    .formCode = 263,
    .captionId = 4011,
    .selector = {.item = kEdition, .versionQuery = 8, .lists = kEditions34Lists},
    .body = {.dialog = 121,
             .cells = kCells,
             .groups = kGroups,
             .sharedCaptions = kOfficeLastCaptions,
             .captions = kCaptions,
             .sharedValueCaptions = kOfficeLastValueCaptions,
             .valueCaptions = kValueCaptions,
             .listItems = kListItems},
    .imports = kImports,
    .numberCheck = {.item = kCorporateNumber,
                    .mode = NumberCheckMode::Corporate,
                    .asked = {4},
                    .validated = {4},
                    .cells = kNumberCells},
    .print = {.titleId = 612,
              .taxpayerFields = kShortTaxpayerFields,
              .fields = kFields,
              .templates = kNumberedInEdition4,
              .numbers = kNumbers,
              .listTexts = kListItems,
              .boxes = kBoxes,
              .fontFit = kShortFontFitTable52},
};

class CShohiZeiTodokede12Book : public FormBook<kInfo> {};
class CShohiZeiTodokede12PrintBook : public FormPrintBook<kInfo> {};
class CTodokede12PrintHandler : public FormPrintHandler<kInfo> {};
class Todokede12Print : public FormPrint<CTodokede12PrintHandler> {
    using FormPrint::FormPrint;
};
class CShohiZeiTodokede12 : public FormWindow<kInfo, Todokede12Print> {};

}  // namespace

// The three classes named here have to be built on the same kInfo, since the cells, the stored
// items and the printed fields meet only through its item numbers.
extern constexpr TodokedeForm kForm12 =
    DescribeForm<kInfo, CShohiZeiTodokede12, CShohiZeiTodokede12Book, CShohiZeiTodokede12PrintBook>();
