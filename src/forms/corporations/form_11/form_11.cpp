// 第11号様式 消費税異動届出書
#include "forms/common/form_classes.h"
#include "forms/corporations/form_11/captions.h"

namespace {

// Describes the change notice, which both individuals and corporations file. Its tables therefore
// choose cells by edition and by kind of filer, and several cells share one item so that each
// layout edits the same value. Data runs from the imports and the cells into the items, and from
// there through the field, number and box tables to the printed page. kInfo joins the tables, and
// the classes below it take their behaviour from it, apart from one override in the book.
constexpr int kEdition = 5838;
constexpr int kCorporateNumber = 5839;
constexpr int kNumberBoxes = 15841;

// Editions whose layout has a number row. Edition 5 is not among them, so it takes the first group
// of kGroups, although numberCheck lists it under asked.
constexpr When kNumbered = {4, 6, 7};

// The kAnyOtherCase row is the catch-all for values that the rows above do not cover, so it
// belongs at the end.
constexpr SelectorList kLists[] = {
    {3, CodeList::Editions34},
    {7, CodeList::Editions346},
    {11, CodeList::Editions3467},
    {12, CodeList::Editions467},
    {kAnyOtherCase, CodeList::Editions67},
};

constexpr CellRun kCells[] = {
    {"001-038", 5800},
    {"175", 5803},      // 税務署, for an individual
    {"177", 5803},      // and for a corporation
    {"173 174", 5813},  // 氏名又は名称及び代表者氏名
    {"180", kCorporateNumber},
};

// Groups add up. An individual in edition 6 gets the second and third groups, a corporation the
// second and fourth; in editions outside kNumbered the first applies alone.
constexpr CellGroup kGroups[] = {
    {!kNumbered, "004 014 015 106 118 162 163"},
    {kNumbered, "166-168 172-174"},
    {Individual(kNumbered), "164 165 169 175 176 MyNumberKojinButton"},
    {Corporation(kNumbered), "177-180 182"},
};

// The taxpayer's details come in three runs, at 5803, 5804 and 5812, each of which has to start at
// the item its cells use.
constexpr ImportRun kImports[] = {
    {5803, base_info::kTaxOffice},
    {5804, base_info::kHeadOffice},
    {5812, base_info::kNames},
    {5834, base_info::kAccountant},
    {kCorporateNumber, base_info::kCorporateNumber},
};
constexpr NumberCell kNumberCells[] = {{kAlways, "180"}};

// The rows before the number boxes cover 5800 to 5837 without a gap, 38 items for cells 001-038.
// The 18 items of the change itself go to fields 2149 to 2166.
constexpr PrintRun kFields[] = {
    {.field = 2010, .item = 5800, .count = 4},   // 提出日, 税務署
    {.field = 2021, .item = 5804, .count = 3},   // 住所のフリガナと郵便番号
    {.field = 2237, .item = 5807, .count = 2},   // 住所又は本店の所在地
    {.field = 2025, .item = 5809, .count = 3},   // 電話番号
    {.field = 2030, .item = 5812},               // フリガナ
    {.field = 2235, .item = 5813, .count = 2},   // 氏名又は名称及び代表者氏名
    {.field = 2149, .item = 5815, .count = 18},  // 異動の内容
    {.field = 2071, .item = 5833, .count = 5},   // 参考事項, 税理士
    {.field = 2601, .item = kNumberBoxes, .count = 13},
};
constexpr TemplateChoice kTemplates[] = {{kNumbered, 2508}, {kAlways, 2504}};
// kAlways also holds for editions 6 and 7, so its row has to stay last: edition 6 turns element
// 2674 into 2675, edition 7 into 2677, and the rest into 2676.
constexpr ElementVariant kVariants[] = {{2674, {6}, 2675}, {2674, {7}, 2677}, {2674, kAlways, 2676}};
constexpr NumberRun kNumbers[] = {{5800, 5802, kTwoPlaces}, {5815, 5817, kTwoPlaces}};
constexpr NumberBoxes kBoxes[] = {{kNumberBoxes, NumberSource::ByFiler}};
constexpr FontFitEntry kFontFit[] = {{2235, 53}, {2236, 53}, {2030, 52}, {2237, 53}, {2238, 53}, {2021, 52}};

constexpr TodokedeFormInfo kInfo = {
    .number = "11",
    .bookIid = Guid("{8E57C578-825C-45DF-9F3D-07FDE7D973A9}"),
    .printBookIid = Guid("{1F50A3CB-423D-42CE-A5BB-B0492A2F2BB2}"),
    .storeIid = Guid("{C8A8E35A-C6F5-473E-B0F8-16476ADA2F2E}"),
    .itemBase = 5800,
    .formCode = 262,
    .captionId = 4010,
    .selector = {.item = kEdition, .versionQuery = 104, .lists = kLists},
    .body = {.dialog = 120,
             .cells = kCells,
             .groups = kGroups,
             .sharedCaptions = kOfficeLastCaptions,
             .captions = kCaptions,
             .sharedValueCaptions = kOfficeLastValueCaptions,
             .valueCaptions = kValueCaptions},
    .imports = kImports,
    .numberCheck = {.item = kCorporateNumber,
                    .asked = {4, 5, 6, 7},
                    .validated = kNumbered,
                    .asEdition = 4,
                    .cells = kNumberCells},
    .personalNumber = {.buttons = "MyNumberKojinButton", .masks = "165", .formLabel = "第11号様式"},
    .print = {.titleId = 611,
              .cancelKeepsRunSettings = true,
              .fields = kFields,
              .templates = kTemplates,
              .variants = kVariants,
              .numbers = kNumbers,
              .boxes = kBoxes,
              .fontFit = kFontFit},
};

// An individual always gives the personal number on this form.
class CShohiZeiTodokede11Book : public FormBook<kInfo> {
    // The answer is fixed and reads no item, which fits a form whose numberCheck names no closing
    // date.
    int __stdcall CheckDateItems() override { return 1; }
};
class CShohiZeiTodokede11PrintBook : public FormPrintBook<kInfo> {};
class CTodokede11PrintHandler : public FormPrintHandler<kInfo> {};
class Todokede11Print : public FormPrint<CTodokede11PrintHandler> {
    using FormPrint::FormPrint;
};
class CShohiZeiTodokede11 : public FormWindow<kInfo, Todokede11Print> {};

}  // namespace

extern constexpr TodokedeForm kForm11 =
    DescribeForm<kInfo, CShohiZeiTodokede11, CShohiZeiTodokede11Book, CShohiZeiTodokede11PrintBook>();
