// 第26-(2)号様式 任意の中間申告書を提出する旨の届出書
#include "forms/common/form_classes.h"
#include "forms/elections/form_26_2/captions.h"

namespace {

// Defines form 26_2 by tables of cells, items and print fields, and builds its book, print and
// window classes from them. Values travel from imports or screen cells into items, and from items
// into print fields, so the three kinds of table have to agree on the numbers. The items are not
// continuous here, which is why several tables split at the same points. Layout conditions mention
// editions 4 and 6, the ones that carry a number. The finished entry kForm26_2 is what the form
// list refers to.
constexpr int kEdition = 8668;
constexpr int kCorporateNumber = 8669;
// Thirteen boxes take 18671 to 18683, and the twelve personal ones 18685 to 18696, so the ranges
// do not meet.
constexpr int kNumberBoxes = 18671;
constexpr int kPersonalBoxes = 18685;

// The items jump where the cells do not. Cell 043 is 8642 but 044 is 8646, and 047 is 8649 but 048
// is 8652. All six cells belong to the period in ③, so a single run from 043 would put its month
// and all that follows in the wrong items. In the third run 051 is 8653, 052 is 8654 and 056 is
// 8655, as items follow the written order and not the cell numbers.
constexpr CellRun kCells[] = {
    {"001-043", 8600}, {"044-047", 8646},         {"048 051 052 056-058", 8652},
    {"073-076", 8664}, {"203", kCorporateNumber}, {"213", kCorporateNumber},
};
// Edition and filer together pick at most one of the four number layouts. Cell 207, the personal
// number button, and its mask 208 lie in the group for an individual in edition 4.
constexpr CellGroup kGroups[] = {{Corporation({4}), "201-204"},
                                 {Individual({4}), "205-209"},
                                 {Corporation({6}), "211-213"},
                                 {Individual({6}), "214-216"}};
// The items of cells 051 and 052, ④ and ⑤, which kNumbers prints as amounts.
constexpr int kUngroupedItems[] = {8653, 8654};
constexpr ImportRun kImports[] = {{8603, base_info::kLongTaxpayer},
                                  {8664, base_info::kAccountant},
                                  {kCorporateNumber, base_info::kCorporateNumber}};
// Both cells map to item 8669, so the edition has to tell which one is on screen.
constexpr NumberCell kNumberCells[] = {{!When{6}, "203"}, {{6}, "213"}};

// The period in ③ needs three rows because its items have two gaps: 2350 takes 8642, 2351 to 2354
// take 8646 to 8649, and 2355 takes 8652. The printed fields run on without a gap. A row without a
// count covers one field.
constexpr PrintRun kFields[] = {
    {.field = 2037, .item = 8630, .count = 12},  // ①, ②
    {.field = 2350, .item = 8642},               // ③ 自: 年
    {.field = 2351, .item = 8646, .count = 4},   // 月, 日; 至: 年, 月
    {.field = 2355, .item = 8652, .count = 3},   // 日; ④, ⑤
    {.field = 2225, .item = 8655, .count = 3},   // 参考事項
    {.field = 2072, .item = 8664, .count = 4},   // 税理士
    {.field = 2601, .item = kNumberBoxes, .count = 13},
    {.field = 2662, .item = kPersonalBoxes, .count = 12},
};
// Splits at the same gaps as kCells, so that the unused items between 8642 and 8646 and between
// 8649 and 8652 stay out.
constexpr NumberRun kNumbers[] = {{8600, 8602, kTwoPlaces},
                                  {8630, 8642, kTwoPlaces},
                                  {8646, 8649, kTwoPlaces},
                                  {8652, 8652, kTwoPlaces},
                                  {8653, 8654, kAmount}};
// The item of cell 026 in the run from 8600. Form 26_3 lists the item of the same cell.
constexpr int kJoinedItems[] = {8625};
constexpr NumberBoxes kBoxes[] = {{kNumberBoxes, NumberSource::ByFiler, !Individual({6})},
                                  {kPersonalBoxes, NumberSource::Personal, Individual(kAlways)}};

// Unlike its siblings 25 and 26_3, this form has no closing date, so numberCheck leaves
// closingDateItem at its default. The number is asked for and validated in editions 4 and 6, the
// same editions for which kGroups has number cells.
constexpr TodokedeFormInfo kInfo = {
    .number = "26_2",
    .bookIid = Guid("{A962312A-DDD2-4503-BA98-09E91BA5E418}"),
    .printBookIid = Guid("{ED935AE1-1D50-48D9-BBF2-B7718856B7BE}"),
    .storeIid = Guid("{3E56865B-8B5A-4112-8E63-14E58AA35D11}"),
    .itemBase = 8600,
    .formCode = 270,
    .captionId = 4020,
    .selector = {.item = kEdition, .versionQuery = 40, .lists = kEditions346Lists},
    .body = {.dialog = 132,
             .cells = kCells,
             .groups = kGroups,
             .sharedCaptions = kFullTaxpayerCaptions,
             .captions = kCaptions,
             .sharedValueCaptions = kFullTaxpayerValueCaptions,
             .valueCaptions = kValueCaptions,
             .ungroupedItems = kUngroupedItems},
    .imports = kImports,
    .numberCheck = {.item = kCorporateNumber, .asked = {4, 6}, .validated = {4, 6}, .cells = kNumberCells},
    .personalNumber = {.buttons = "207", .masks = "208", .formLabel = "第26-(2)号様式"},
    .print = {.titleId = 622,
              .taxpayerFields = kLongTaxpayerFields,
              .fields = kFields,
              .templates = kNumberedInEditions46,
              .variants = kNumberHeadingVariants,
              .numbers = kNumbers,
              .joinedItems = kJoinedItems,
              .boxes = kBoxes,
              .fontFit = kTaxpayerFontFitTable},
};

class CShohiZeiTodokede26_2Book : public FormBook<kInfo> {};
class CShohiZeiTodokede26_2PrintBook : public FormPrintBook<kInfo> {};
class CTodokede26_2PrintHandler : public FormPrintHandler<kInfo> {};
class Todokede26_2Print : public FormPrint<CTodokede26_2PrintHandler> {
    using FormPrint::FormPrint;
};
class CShohiZeiTodokede26_2 : public FormWindow<kInfo, Todokede26_2Print> {};

}  // namespace

// The extern gives the constant external linkage, which the declaration in form_list.cpp needs in
// order to link.
extern constexpr TodokedeForm kForm26_2 =
    DescribeForm<kInfo, CShohiZeiTodokede26_2, CShohiZeiTodokede26_2Book, CShohiZeiTodokede26_2PrintBook>();
