// 第6号様式 事業廃止届出書
#include "forms/common/form_classes.h"
#include "forms/status/form_6/captions.h"

namespace {

constexpr int kEdition = 5035;
constexpr int kCorporateNumber = 5036;
constexpr int kNumberBoxes = 15038;

constexpr When kNumbered = !When{0, 1, 2, 3};

constexpr CellRun kCells[] = {
    {"001-035", 5000},
    {"150", 5003},      // 税務署, for an individual
    {"152", 5003},      // and for a corporation
    {"148 149", 5013},  // 氏名又は名称及び代表者氏名
    {"155", kCorporateNumber},
};

constexpr CellGroup kGroups[] = {
    {!kNumbered, "004 014 015 106 118 137 138"},
    {kNumbered, "141-143 147-149"},
    {Individual(kNumbered), "139 140 144 150 151 MyNumberKojinButton"},
    {Corporation(kNumbered), "152-155 157"},
};

constexpr ImportRun kImports[] = {{5003, base_info::kShortTaxpayer},
                                  {5031, base_info::kAccountant},
                                  {kCorporateNumber, base_info::kCorporateNumber}};
constexpr NumberCell kNumberCells[] = {{kAlways, "155"}};

constexpr PrintRun kFields[] = {
    {.field = 2200, .item = 5015, .count = 3},   // 事業廃止年月日
    {.field = 2113, .item = 5018, .count = 3},   // 納税義務者となった年月日
    {.field = 2225, .item = 5021, .count = 10},  // 参考事項
    {.field = 2072, .item = 5031, .count = 4},   // 税理士
    {.field = 2601, .item = kNumberBoxes, .count = 13},
};
constexpr NumberRun kNumbers[] = {{5000, 5002, kTwoPlaces}, {5015, 5020, kTwoPlaces}};
constexpr NumberBoxes kBoxes[] = {{kNumberBoxes, NumberSource::ByFiler}};

constexpr TodokedeFormInfo kInfo = {
    .number = "6",
    .bookIid = Guid("{11C392E6-2AE5-4A5C-B6AD-0713366C6B0F}"),
    .printBookIid = Guid("{6BA0B106-11C4-4929-B29C-708FDB498AE3}"),
    .storeIid = Guid("{0A27F9C7-67DA-453B-8FC5-D9204C2C17DA}"),
    .itemBase = 5000,
    .formCode = 257,
    .captionId = 4006,
    .selector = {.item = kEdition, .versionQuery = 8, .lists = kEditions34Lists},
    .body = {.dialog = 116,
             .cells = kCells,
             .groups = kGroups,
             .sharedCaptions = kOfficeFirstCaptions,
             .captions = kCaptions,
             .sharedValueCaptions = kOfficeFirstValueCaptions,
             .valueCaptions = kValueCaptions},
    .imports = kImports,
    .numberCheck =
        {.item = kCorporateNumber, .asked = {4, 5}, .validated = {4}, .asEdition = 4, .cells = kNumberCells},
    .personalNumber = {.buttons = "MyNumberKojinButton", .masks = "140", .formLabel = "第6号様式"},
    .print = {.titleId = 607,
              .taxpayerFields = kShortTaxpayerFields,
              .fields = kFields,
              .templates = kNumberedInEdition4,
              .numbers = kNumbers,
              .boxes = kBoxes,
              .fontFit = kShortFontFitTable},
};

class CShohiZeiTodokede6Book : public FormBook<kInfo> {};
class CShohiZeiTodokede6PrintBook : public FormPrintBook<kInfo> {};
class CTodokede6PrintHandler : public FormPrintHandler<kInfo> {};
class Todokede6Print : public FormPrint<CTodokede6PrintHandler> {
    using FormPrint::FormPrint;
};
class CShohiZeiTodokede6 : public FormWindow<kInfo, Todokede6Print> {};

}  // namespace

extern constexpr TodokedeForm kForm6 =
    DescribeForm<kInfo, CShohiZeiTodokede6, CShohiZeiTodokede6Book, CShohiZeiTodokede6PrintBook>();
