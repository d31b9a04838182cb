// 第25号様式 消費税簡易課税制度選択不適用届出書
#include "forms/common/form_classes.h"
#include "forms/elections/form_25/captions.h"

namespace {

constexpr int kClosingDate = 7231;
constexpr int kEdition = 7248;
// Follows kEdition directly. The run 001-048 ends at 7247, so neither item collides with a cell of
// that run.
constexpr int kCorporateNumber = 7249;
// First of 13 consecutive boxes, 17251 to 17263. The personal boxes start at 17265 and so stay
// clear of them. No cell in kCells maps to either range; they are used in printing.
constexpr int kNumberBoxes = 17251;
constexpr int kPersonalNumberBoxes = 17265;

// The editions with a number on the form. The corporate number is asked for and validated under
// this condition, and its negation keeps the older cells for name and tax office.
constexpr When kNumbered = {4, 5, 6};
// The personal number then stands with the closing date, and no longer with the name.
constexpr When kNumberOnClosing = Individual({6});

// Maps the answer of version query 57 to the list of editions offered. The kAnyOtherCase row takes
// the answers that no other row names.
constexpr SelectorList kSelectorLists[] = {
    {1, CodeList::Editions21},
    {3, CodeList::Editions34},
    {5, CodeList::Editions45},
    {6, CodeList::Editions345},
    {8, CodeList::Editions456},
    {9, CodeList::Editions3456},
    {kAnyOtherCase, CodeList::Editions56},
};

// Cells in a run take consecutive items from the one given, in the order written: 001 is 7200 and
// 048 is 7247. Later rows give a second or third cell to an item that already has one, because the
// layout moves with the edition. The tax office item 7203 belongs to 004, 188, 290, 302 and 306,
// so a value typed in one layout is still there in another.
constexpr CellRun kCells[] = {
    {"001-048", 7200},
    {"188", 7203},  // 税務署
    {"290", 7203},
    {"302", 7203},
    {"306", 7203},
    {"186 187", 7213},  // 名称, 代表者氏名
    {"300 301", 7213},
    {"312 314 316", kClosingDate},
    {"323-327", 7234},  // 参考事項
    {"293", kCorporateNumber},
    {"305", kCorporateNumber},
};

// Cells appear under the condition of their group, and the conditions are kept from overlapping
// where cells share an item. For an individual in edition 6 the closing date leaves 032-034 for
// 312, 314 and 316; a corporation in edition 6 keeps 032-034. Both rows use kNumberOnClosing, once
// negated, so the two places cannot show together. Edition 6 also swaps the ten remark cells
// 035-044 for the five cells 323-327.
constexpr CellGroup kGroups[] = {
    {!kNumbered, "004 014 015 117 118 175"},
    {{4, 5}, "179 180 185-187"},
    {Corporation({4, 5}), "290-293 295"},
    {Individual({4, 5}), "177 178 182 188 289 MyNumberKojinButton"},
    {{6}, "298-301"},
    {Corporation({6}), "302-305"},
    {Individual({6}), "306-309"},
    {!kNumberOnClosing, "032-034 163-168"},  // 事業を廃止した日
    {kNumberOnClosing, "310-321"},
    {!When{6}, "035-044 169"},  // 参考事項
    {{6}, "322-327"},
};

// The paragraph of Article 37 that the declaration cites.
constexpr CaptionChange kDeclarations[] = {
    {{2}, {"119", 31819, look::kDeclaration}},             // 第２項
    {!When{2, 5, 6}, {"119", 31820, look::kDeclaration}},  // 第４項
    {{5, 6}, {"119", 31821, look::kDeclaration}},          // 第５項
};

// Each row gives the first item that an imported block fills. 7244 is the item of cell 045, where
// the tax accountant's four cells begin.
constexpr ImportRun kImports[] = {
    {7203, base_info::kShortTaxpayer},
    {7244, base_info::kAccountant},
    {kCorporateNumber, base_info::kCorporateNumber},
};

// Cells 293 and 305 both hold the corporate number item, so the item alone does not tell which
// cell is in use. The edition decides.
constexpr NumberCell kNumberCells[] = {{!When{6}, "293"}, {{6}, "305"}};

// Field and item advance together through count. 2225 to 2234 take 7234 to 7243, so field 2230 is
// item 7239, the sixth remark line. That is why kUnplaced starts at 2230 for edition 6, which has
// five lines.
constexpr PrintRun kFields[] = {
    {.field = 2037, .item = 7215, .count = 12},  // ① 適用開始課税期間, ② その基準期間
    {.field = 2076, .item = 7227, .count = 4},   // ③ 課税売上高, 簡易課税制度の適用開始日
    {.field = 2200, .item = kClosingDate, .count = 3},
    {.field = 2225, .item = 7234, .count = 10},  // 参考事項
    {.field = 2072, .item = 7244, .count = 4},   // 税理士
    {.field = 2601, .item = kNumberBoxes, .count = 13},
    {.field = 2662, .item = kPersonalNumberBoxes, .count = 12},
};
// Our page of template 2510 prints five lines of 参考事項.
constexpr UnplacedFields kUnplaced[] = {{{6}, "2230-2234"}};

// Rows are tried from the top. kAlways holds in editions 4 to 6 as well, so it must stay last or
// the other templates would not be reached.
constexpr TemplateChoice kTemplates[] = {{{6}, 2510}, {{4, 5}, 2508}, {kAlways, 2504}};

// The declaration. Template 2510 has its own, whatever this answers.
constexpr ElementVariant kVariants[] = {{2501, {2}, 2502}, {2501, {5}, 2614}, {2501, kAlways, 2503}};

// Both ends of a range are included, as the single-item row for 7227 shows. That item is the
// taxable sales; the neighbouring ranges hold date parts.
constexpr NumberRun kNumbers[] = {
    {7200, 7202, kTwoPlaces},
    {7215, 7226, kTwoPlaces},
    {7227, 7227, kAmount},
    {7228, 7233, kTwoPlaces},
};

// For an individual in edition 6 only the personal boxes apply. For an individual in other
// editions both conditions hold.
constexpr NumberBoxes kBoxes[] = {
    {kNumberBoxes, NumberSource::ByFiler, !kNumberOnClosing},
    {kPersonalNumberBoxes, NumberSource::Personal, Individual(kAlways)},
};

constexpr TodokedeFormInfo kInfo = {
    .number = "25",
    .bookIid = Guid("{2BEAF286-B826-4EDC-999E-8DB8ADA6CFB6}"),
    .printBookIid = Guid("{84204D74-DEAA-48D6-854E-484A965CDFCF}"),
    .storeIid = Guid("{EDE426A9-9232-496B-8F7C-B3D2FFEA32D1}"),
    .itemBase = 7200,
    .formCode = 269,
    .captionId = 4017,
    .selector = {.item = kEdition, .versionQuery = 57, .lists = kSelectorLists},
    .body = {.dialog = 130,
             .cells = kCells,
             .groups = kGroups,
             .sharedCaptions = kOfficeLastCaptions,
             .captions = kCaptions,
             .captionChanges = kDeclarations,
             .sharedValueCaptions = kOfficeLastValueCaptions,
             .valueCaptions = kValueCaptions},
    .imports = kImports,
    .numberCheck = {.item = kCorporateNumber,
                    .asked = kNumbered,
                    .validated = kNumbered,
                    .cells = kNumberCells,
                    .closingDateItem = kClosingDate},
    .personalNumber = {.buttons = "MyNumberKojinButton 320", .masks = "178 321", .formLabel = "第25号様式"},
    .print = {.titleId = 618,
              .taxpayerFields = kShortTaxpayerFields,
              .fields = kFields,
              .unplaced = kUnplaced,
              .templates = kTemplates,
              .variants = kVariants,
              .numbers = kNumbers,
              .boxes = kBoxes,
              .fontFit = kShortFontFitTable},
};

class CShohiZeiTodokede25Book : public FormBook<kInfo> {};
class CShohiZeiTodokede25PrintBook : public FormPrintBook<kInfo> {};
class CTodokede25PrintHandler : public FormPrintHandler<kInfo> {};
// Inherits the constructors of FormPrint, so the window can create it with the same arguments as
// the base.
class Todokede25Print : public FormPrint<CTodokede25PrintHandler> {
    using FormPrint::FormPrint;
};
class CShohiZeiTodokede25 : public FormWindow<kInfo, Todokede25Print> {};

}  // namespace

// constexpr alone would give the object internal linkage. The extern, and its place outside the
// unnamed namespace, let form_list.cpp link to it.
extern constexpr TodokedeForm kForm25 =
    DescribeForm<kInfo, CShohiZeiTodokede25, CShohiZeiTodokede25Book, CShohiZeiTodokede25PrintBook>();
