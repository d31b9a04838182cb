// 第7号様式 個人事業者の死亡届出書
#include "forms/common/form_classes.h"
#include "forms/status/form_7/captions.h"

namespace {

constexpr int kTakenOver = 5220;
constexpr int kEdition = 5236;
constexpr int kTakenOverMarks = 15237;
constexpr int kPersonalBoxes = 15239;

constexpr When kUnnumbered = {0, 1, 2, 3};

constexpr CellRun kCells[] = {{"001-036", 5200}, {"149 151", 5212}, {"152", 5203}};
constexpr CellGroup kGroups[] = {{kUnnumbered, "004 013 014 106 117 118 145"}, {!kUnnumbered, "146-156"}};
constexpr ListItem kListItems[] = {{kTakenOver, CodeList::YesOrNo}};

// It is the representative who notifies: the address, then the reading and the name.
constexpr int kNotifier[] = {1001, 1025, 1021, 1022, 1026, 1027, 1028, 1029, 1030, 1023, 1024};
constexpr ImportRun kImports[] = {{5203, kNotifier}, {5232, base_info::kAccountant}};

constexpr PrintRun kFields[] = {
    {.field = 2010, .item = 5200, .count = 4},  // 提出日, 税務署
    {.field = 2021, .item = 5204, .count = 3},  // 住所のフリガナと郵便番号
    {.field = 2237, .item = 5207, .count = 2},  // 住所又は居所
    {.field = 2025, .item = 5209, .count = 3},  // 電話番号
    {.field = 2030, .item = 5212, .count = 2},  // 氏名
    {.field = 2116, .item = 5214, .count = 4},  // 死亡年月日, 死亡した事業者の納税地
    {.field = 2222, .item = 5218},              // その氏名
    {.field = 2120, .item = 5219},              // 届出人との関係
    {.field = 2121, .item = kTakenOverMarks, .count = 2},
    {.field = 2123, .item = 5221, .count = 5},  // 事業承継者
    {.field = 2225, .item = 5226, .count = 6},  // 参考事項
    {.field = 2072, .item = 5232, .count = 4},  // 税理士
    {.field = 2601, .item = kPersonalBoxes, .count = 12},
};
constexpr NumberRun kNumbers[] = {{5200, 5202, kTwoPlaces}, {5214, 5216, kTwoPlaces}};
constexpr ChoiceMarks kMarks[] = {{kTakenOverMarks, 2, kTakenOver, 1}};
constexpr NumberBoxes kBoxes[] = {{kPersonalBoxes, NumberSource::Personal}};
constexpr FontFitEntry kFontFit[] = {{2031, 44}, {2030, 50}, {2237, 50}, {2238, 50}, {2021, 50}, {2127, 48}};

constexpr TodokedeFormInfo kInfo = {
    .number = "7",
    .bookIid = Guid("{AE63C283-189B-4E2E-ABB9-29C6013BD52A}"),
    .printBookIid = Guid("{83837421-6590-443F-B7D5-2603F39FE201}"),
    .storeIid = Guid("{127E3F8A-5DEA-4868-B81F-E1C289923FA1}"),
    .itemBase = 5200,
    .formCode = 258,
    .captionId = 4007,
    .selector = {.item = kEdition, .versionQuery = 8, .lists = kEditions34Lists},
    .body = {.dialog = 117,
             .cells = kCells,
             .groups = kGroups,
             .sharedCaptions = kOfficeFirstCaptions,
             .captions = kCaptions,
             .sharedValueCaptions = kOfficeFirstValueCaptions,
             .valueCaptions = kValueCaptions,
             .listItems = kListItems},
    .imports = kImports,
    .numberCheck = {.mode = NumberCheckMode::Personal, .asked = {4}},
    .personalNumber = {.buttons = "155", .masks = "156", .anyFiler = true, .formLabel = "第7号様式"},
    .print = {.titleId = 608,
              .fields = kFields,
              .templates = kNumberedInEdition4,
              .numbers = kNumbers,
              .marks = kMarks,
              .boxes = kBoxes,
              .fontFit = kFontFit},
};

class CShohiZeiTodokede7Book : public FormBook<kInfo> {};
class CShohiZeiTodokede7PrintBook : public FormPrintBook<kInfo> {};
class CTodokede7PrintHandler : public FormPrintHandler<kInfo> {};
class Todokede7Print : public FormPrint<CTodokede7PrintHandler> {
    using FormPrint::FormPrint;
};
class CShohiZeiTodokede7 : public FormWindow<kInfo, Todokede7Print> {};

}  // namespace

extern constexpr TodokedeForm kForm7 =
    DescribeForm<kInfo, CShohiZeiTodokede7, CShohiZeiTodokede7Book, CShohiZeiTodokede7PrintBook>();
