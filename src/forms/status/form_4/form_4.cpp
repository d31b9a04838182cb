// 第4号様式 相続・合併・分割等があったことにより課税事業者となる場合の付表
#include "forms/common/form_classes.h"
#include "forms/status/form_4/captions.h"

namespace {

constexpr int kDividedInheritance = 4603;
constexpr int kMerger = 4610;
constexpr int kDivision = 4623;

constexpr CellRun kCells[] = {{"001-045", 4600}};
constexpr ListItem kListItems[] = {{kDividedInheritance, CodeList::YesOrNo},
                                   {kMerger, CodeList::MergerKind},
                                   {kDivision, CodeList::DivisionKind}};

constexpr int kPlaceAndName[] = {1008, 1009, 1003};
constexpr ImportRun kImports[] = {{4600, kPlaceAndName}};

constexpr PrintRun kFields[] = {
    {.field = 2080, .item = 4600},               // 納税地
    {.field = 2081, .item = 4602},               // 氏名又は名称
    {.field = 2082, .item = 14645, .count = 2},  // 分割相続
    {.field = 2084, .item = 4604, .count = 3},   // 被相続人
    {.field = 2239, .item = 4607, .count = 3},   // その事業内容
    {.field = 2088, .item = 14647, .count = 2},  // 合併の形態
    {.field = 2090, .item = 4611, .count = 3},   // 被合併法人ⅰ
    {.field = 2242, .item = 4614, .count = 3},   // その事業内容
    {.field = 2094, .item = 4617, .count = 3},   // 被合併法人ⅱ
    {.field = 2245, .item = 4620, .count = 3},   // その事業内容
    {.field = 2098, .item = 14649, .count = 4},  // 分割の形態
    {.field = 2102, .item = 4624, .count = 3},   // 分割親法人ⅰ
    {.field = 2248, .item = 4627, .count = 3},   // その事業内容
    {.field = 2106, .item = 4630, .count = 3},   // 分割親法人ⅱ
    {.field = 2251, .item = 4633, .count = 3},   // その事業内容
    {.field = 2043, .item = 4636, .count = 6},   // 基準期間
    {.field = 2110, .item = 4642, .count = 3},   // 課税売上高
};
constexpr NumberRun kNumbers[] = {{4636, 4641, kTwoPlaces}, {4642, 4644, kAmount}};
constexpr ChoiceMarks kMarks[] = {
    {14645, 2, kDividedInheritance, 1}, {14647, 2, kMerger, 1}, {14649, 4, kDivision, 1}};
constexpr int kJoinedItems[] = {4600};
constexpr FontFitEntry kFontFit[] = {{2080, 68}};

constexpr TodokedeFormInfo kInfo = {
    .number = "4",
    .bookIid = Guid("{68E2FB87-92D8-40B9-AB89-C3139DC8EBE7}"),
    .printBookIid = Guid("{9B79D2C0-51B6-4CD2-9BF8-D03C8C0237C2}"),
    .storeIid = Guid("{33944A9D-197E-4008-B4FC-64FD5EDC09F2}"),
    .itemBase = 4600,
    .formCode = 255,
    .captionId = 4004,
    .body = {.dialog = 114,
             .coloredBodyCount = 5,
             .cells = kCells,
             .captions = kCaptions,
             .valueCaptions = kValueCaptions,
             .listItems = kListItems},
    .imports = kImports,
    .print = {.titleId = 604,
              .documentNameId = 605,
              .fields = kFields,
              .numbers = kNumbers,
              .marks = kMarks,
              .joinedItems = kJoinedItems,
              .fontFit = kFontFit},
};

class CShohiZeiTodokede4Book : public FormBook<kInfo> {};
class CShohiZeiTodokede4PrintBook : public FormPrintBook<kInfo> {};
class CTodokede4PrintHandler : public FormPrintHandler<kInfo> {};
class Todokede4Print : public FormPrint<CTodokede4PrintHandler> {
    using FormPrint::FormPrint;
};
class CShohiZeiTodokede4 : public FormWindow<kInfo, Todokede4Print> {};

}  // namespace

extern constexpr TodokedeForm kForm4 =
    DescribeForm<kInfo, CShohiZeiTodokede4, CShohiZeiTodokede4Book, CShohiZeiTodokede4PrintBook>();
