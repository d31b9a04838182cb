// 第10-(2)号様式 消費税の新設法人に該当する旨の届出書
#include "forms/common/form_classes.h"
#include "forms/corporations/form_10_2/captions.h"

namespace {

constexpr int kHasPeriodElection = 5642;
constexpr int kEdition = 5653;
constexpr int kCorporateNumber = 5654;
constexpr int kYesMark = 15655;
constexpr int kNumberBoxes = 15657;

constexpr SelectorList kLists[] = {{1, CodeList::Editions21}, {kAnyOtherCase, CodeList::Editions34}};
constexpr CellRun kCells[] = {{"001-053", 5600}, {"173", kCorporateNumber}};
constexpr CellGroup kGroups[] = {{{4}, "171-173"}};

// The article that the declaration cites gained a paragraph in April 2010.
constexpr CaptionChange kCaptionChanges[] = {
    {{2}, {"136", 10206, look::kDeclaration}},
    {!When{2}, {"136", 10207, look::kDeclaration}},
};
constexpr ElementVariant kVariants[] = {{2501, {2}, 2502}, {2501, kAlways, 2503}};

constexpr ListItem kListItems[] = {{kHasPeriodElection, CodeList::YesOrNo}};
constexpr ImportRun kImports[] = {{5603, base_info::kLongTaxpayer},
                                  {5649, base_info::kAccountant},
                                  {kCorporateNumber, base_info::kCorporateNumber}};
constexpr NumberCell kNumberCells[] = {{kAlways, "173"}};

constexpr PrintRun kFields[] = {
    {.field = 2136, .item = 5630, .count = 4},  // 該当することとなった事業年度開始の日, 資本金の額
    {.field = 2141, .item = 5634, .count = 3},  // 設立年月日
    {.field = 2058, .item = 5637, .count = 4},  // 事業年度
    {.field = 2063, .item = 5641},              // 事業内容
    {.field = 2144, .item = kYesMark},          // 有
    {.field = 2148, .item = kYesMark + 1},      // 無
    {.field = 2145, .item = 5643, .count = 3},  // 課税期間特例選択・変更届出書の提出日
    {.field = 2225, .item = 5646, .count = 3},  // 参考事項
    {.field = 2072, .item = 5649, .count = 4},  // 税理士
    {.field = 2601, .item = kNumberBoxes, .count = 13},
};
constexpr NumberRun kNumbers[] = {{5600, 5602, kTwoPlaces},
                                  {5630, 5632, kTwoPlaces},
                                  {5633, 5633, kAmount},
                                  {5634, 5640, kTwoPlaces},
                                  {5643, 5645, kTwoPlaces}};
constexpr ChoiceMarks kMarks[] = {{kYesMark, 2, kHasPeriodElection, 1}};
constexpr int kJoinedItems[] = {5625};
constexpr NumberBoxes kBoxes[] = {{kNumberBoxes, NumberSource::Corporate}};

constexpr TodokedeFormInfo kInfo = {
    .number = "10_2",
    .bookIid = Guid("{8942B4A1-8B1E-424E-B653-E001931B6179}"),
    .printBookIid = Guid("{49CC72B1-2B8D-43B9-9671-E50C94543C5C}"),
    .storeIid = Guid("{53BA2C8A-BDF1-40E5-88CB-F24AA2481EE7}"),
    .itemBase = 5600,
    .formCode = 260,
    .captionId = 4009,
    .selector = {.item = kEdition, .versionQuery = 9, .lists = kLists},
    .body = {.dialog = 119,
             .cells = kCells,
             .groups = kGroups,
             .sharedCaptions = kOfficeFirstCaptions,
             .captions = kCaptions,
             .captionChanges = kCaptionChanges,
             .sharedValueCaptions = kOfficeFirstValueCaptions,
             .valueCaptions = kValueCaptions,
             .listItems = kListItems},
    .imports = kImports,
    .numberCheck = {.item = kCorporateNumber,
                    .mode = NumberCheckMode::Corporate,
                    .asked = {4},
                    .validated = {4},
                    .cells = kNumberCells},
    .print = {.titleId = 610,
              .taxpayerFields = kLongTaxpayerFields,
              .fields = kFields,
              .templates = kNumberedInEdition4,
              .variants = kVariants,
              .numbers = kNumbers,
              .marks = kMarks,
              .joinedItems = kJoinedItems,
              .boxes = kBoxes,
              .fontFit = kTaxpayerFontFitTable},
};

class CShohiZeiTodokede10_2Book : public FormBook<kInfo> {};
class CShohiZeiTodokede10_2PrintBook : public FormPrintBook<kInfo> {};
class CTodokede10_2PrintHandler : public FormPrintHandler<kInfo> {};
class Todokede10_2Print : public FormPrint<CTodokede10_2PrintHandler> {
    using FormPrint::FormPrint;
};
class CShohiZeiTodokede10_2 : public FormWindow<kInfo, Todokede10_2Print> {};

}  // namespace

extern constexpr TodokedeForm kForm10_2 =
    DescribeForm<kInfo, CShohiZeiTodokede10_2, CShohiZeiTodokede10_2Book, CShohiZeiTodokede10_2PrintBook>();
