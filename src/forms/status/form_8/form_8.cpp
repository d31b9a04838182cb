// 第8号様式 合併による法人の消滅届出書
#include "forms/common/form_classes.h"
#include "forms/status/form_8/captions.h"

namespace {

// Items 5400 to 5435 belong to the cells 001 to 036, so the edition and the corporate number take
// the next two ids. Both are named because several of the tables below must agree on them.
constexpr int kMerger = 5421;
constexpr int kEdition = 5436;
constexpr int kCorporateNumber = 5437;
// Print-only ids, outside the range of the form's own items. The two marks occupy 15438 and 15439,
// which is why the thirteen boxes start at 15440; a third mark would run into them.
constexpr int kMergerMarks = 15438;
constexpr int kNumberBoxes = 15440;

// The editions without a corporate number. The tables use this set and its complement, so a new
// edition counts as numbered until it is added here.
constexpr When kUnnumbered = {0, 1, 2, 3};

// A run gives consecutive items to consecutive cells: 004 gets 5403, and 014 and 015 get 5413 and
// 5414. The cells 146, 144 and 145 name the same three items again, because the numbered editions
// show them in other places.
constexpr CellRun kCells[] = {{"001-036", 5400}, {"144 145", 5413}, {"146", 5403}, {"149", kCorporateNumber}};
// The two conditions exclude each other, so the two cells of a shared item are not in use
// together.
constexpr CellGroup kGroups[] = {{kUnnumbered, "004 014 015 106 118 138 139"}, {!kUnnumbered, "140-149"}};
constexpr ListItem kListItems[] = {{kMerger, CodeList::MergerKind}};
constexpr ImportRun kImports[] = {{5403, base_info::kShortTaxpayer},
                                  {5432, base_info::kAccountant},
                                  {kCorporateNumber, base_info::kCorporateNumber}};
constexpr NumberCell kNumberCells[] = {{kAlways, "149"}};

// A run pairs consecutive fields with consecutive items: 2128 to 2133 take 5415 to 5420. Item 5421
// holds the kind of merger as a code, so fields 2134 and 2135 take its two marks instead.
constexpr PrintRun kFields[] = {
    {.field = 2128, .item = 5415, .count = 6},  // 合併年月日, 被合併法人
    {.field = 2134, .item = kMergerMarks, .count = 2},
    {.field = 2225, .item = 5422, .count = 10},  // 参考事項
    {.field = 2072, .item = 5432, .count = 4},   // 税理士
    {.field = 2601, .item = kNumberBoxes, .count = 13},
};
constexpr NumberRun kNumbers[] = {{5400, 5402, kTwoPlaces}, {5415, 5417, kTwoPlaces}};
constexpr ChoiceMarks kMarks[] = {{kMergerMarks, 2, kMerger, 1}};
// A corporate number has thirteen digits, hence the count of 13 for these boxes in kFields.
constexpr NumberBoxes kBoxes[] = {{kNumberBoxes, NumberSource::Corporate}};

constexpr TodokedeFormInfo kInfo = {
    .number = "8",
    .bookIid = Guid("{1AD6D231-A183-42E1-8346-82B11F95BE31}"),
    .printBookIid = Guid("{EB28DE9A-6F43-4B94-A6C9-68629EA3656F}"),
    .storeIid = Guid("{B1CE568E-1C50-42B9-8BEC-069A99DF2823}"),
    .itemBase = 5400,
    .formCode = 259,
    .captionId = 4008,
    .selector = {.item = kEdition, .versionQuery = 8, .lists = kEditions34Lists},
    .body = {.dialog = 118,
             .cells = kCells,
             .groups = kGroups,
             .sharedCaptions = kOfficeFirstCaptions,
             .captions = kCaptions,
             .sharedValueCaptions = kOfficeFirstValueCaptions,
             .valueCaptions = kValueCaptions,
             .listItems = kListItems},
    .imports = kImports,
    .numberCheck = {.item = kCorporateNumber,
                    .mode = NumberCheckMode::Corporate,
                    .asked = {4},
                    .validated = {4},
                    .cells = kNumberCells},
    .print = {.titleId = 609,
              .previewSavesSettings = false,
              .taxpayerFields = kShortTaxpayerFields,
              .fields = kFields,
              .templates = kNumberedInEdition4,
              .numbers = kNumbers,
              .marks = kMarks,
              .boxes = kBoxes,
              .fontFit = kShortFontFitTable},
};

// These classes add no behaviour of their own; what is particular to the form reaches the
// templates through kInfo.
class CShohiZeiTodokede8Book : public FormBook<kInfo> {};
class CShohiZeiTodokede8PrintBook : public FormPrintBook<kInfo> {};
class CTodokede8PrintHandler : public FormPrintHandler<kInfo> {};
class Todokede8Print : public FormPrint<CTodokede8PrintHandler> {
    using FormPrint::FormPrint;
};
class CShohiZeiTodokede8 : public FormWindow<kInfo, Todokede8Print> {};

}  // namespace

// A constexpr object has internal linkage by default; extern lets other files refer to this one.
extern constexpr TodokedeForm kForm8 =
    DescribeForm<kInfo, CShohiZeiTodokede8, CShohiZeiTodokede8Book, CShohiZeiTodokede8PrintBook>();
