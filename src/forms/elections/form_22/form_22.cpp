// 第22号様式 消費税課税売上割合に準ずる割合の適用承認申請書
#include "forms/common/form_classes.h"
#include "forms/elections/form_22/captions.h"

namespace {

// Describes form 22 as tables and binds them to the common form classes. kCells ties dialog cells
// to stored items, kGroups picks the cells for an edition and kind of taxpayer, and the print
// tables send the same items to fields on the page. kInfo gathers the tables, the classes take it
// as their template argument, and kForm22 hands out the result. An item number is therefore shared
// by the screen, import, number check and print tables, and must change in all of them together.
constexpr int kEdition = 6638;
// Cells 001-038 take items 6600 to 6637, and the edition and this number follow directly as 6638
// and 6639. A longer run of cells would overlap them.
constexpr int kCorporateNumber = 6639;
// First of the 13 print items 16641 to 16653, which lie outside the items of the cells.
constexpr int kNumberBoxes = 16641;

// The editions whose cells in kGroups include a number. Edition 5 is not among them, so it takes
// the cells of the !kNumbered group.
constexpr When kNumbered = {4, 6};

// Items count up by one from the number given, in the order of the cells: 024 is 6600 + 23 = 6623.
// Cells 004, 171, 173, 185 and 189 share item 6603, so the tax office is one value whichever of
// them is in use. The same holds for the name cells 014, 169 and 183 on item 6613.
constexpr CellRun kCells[] = {
    {"001-038", 6600},
    {"171", 6603},  // 税務署
    {"173", 6603},
    {"185", 6603},
    {"189", 6603},
    {"169 170", 6613},  // 名称, 代表者氏名
    {"183 184", 6613},
    {"176", kCorporateNumber},
    {"188", kCorporateNumber},
};

// The conditions are split so that each edition and kind of taxpayer gets exactly one cell for
// every shared item. For the tax office that is 004 outside editions 4 and 6, 173 or 171 in
// edition 4, and 185 or 189 in edition 6. A new edition that falls in two groups would bring in
// two cells for one item. For an individual in edition 6 the cells 189-192 hold no number to
// enter.
constexpr CellGroup kGroups[] = {
    {!kNumbered, "004 014 015 117 118 158"},
    {{4}, "162 163 168-170"},
    {Corporation({4}), "173-176 178"},
    {Individual({4}), "160 161 165 171 172 MyNumberKojinButton"},
    {{6}, "181-184"},
    {Corporation({6}), "185-188"},
    {Individual({6}), "189-192"},
};

// Each row names the first item of a run. The taxpayer's data starts at 6603, so the items of
// cells 001-003 before it are not part of this import, and 6634 is cell 035, the first of the
// accountant's four.
constexpr ImportRun kImports[] = {
    {6603, base_info::kShortTaxpayer},
    {6634, base_info::kAccountant},
    {kCorporateNumber, base_info::kCorporateNumber},
};

// Both cells carry kCorporateNumber. The two conditions are complements, so exactly one cell
// stands for the number in any edition.
constexpr NumberCell kNumberCells[] = {{!When{6}, "176"}, {{6}, "188"}};

// Field and item advance together for count steps, and a row without a count is a single field.
// The run from 2205 covers 6623 to 6630: 2205 and 2206 are the two totals, 2207 to 2212 the six
// parts of the period. A field that moves on the page must leave its run, or the ones after it
// shift too.
constexpr PrintRun kFields[] = {
    {.field = 2203, .item = 6615},              // 採用しようとする計算方法
    {.field = 2258, .item = 6616, .count = 6},  // その2行目から
    {.field = 2204, .item = 6622},              // 合理的である理由
    {.field = 2205, .item = 6623, .count = 8},  // 本来の課税売上割合, その算出期間
    {.field = 2225, .item = 6631, .count = 3},  // 参考事項
    {.field = 2072, .item = 6634, .count = 4},  // 税理士
    {.field = 2601, .item = kNumberBoxes, .count = 13},
};

// Both bounds are included. The run of eight items printed from field 2205 is divided here,
// because 6623 and 6624 are amounts while 6625 to 6630 are parts of dates.
constexpr NumberRun kNumbers[] = {{6600, 6602, kTwoPlaces}, {6623, 6624, kAmount}, {6625, 6630, kTwoPlaces}};

// The boxes are left out just for an individual in edition 6, the case for which kGroups has no
// number cell.
constexpr NumberBoxes kBoxes[] = {{kNumberBoxes, NumberSource::ByFiler, !Individual({6})}};

// An amount is padded to 18 bytes, so the two totals always print smaller.
constexpr FontFitEntry kFontFit[] = {
    {2205, 15}, {2206, 15}, {2235, 50}, {2236, 50}, {2030, 50}, {2223, 50}, {2224, 50}, {2014, 50},
};

// Designated initializers must keep the order in which the members are declared, and a member not
// named here takes its default. Edition 5 is in .asked but not in .validated, which follows
// kNumbered. The mask cell 161 and MyNumberKojinButton stand in the same group of kGroups, the one
// for individuals in edition 4.
constexpr TodokedeFormInfo kInfo = {
    .number = "22",
    .bookIid = Guid("{999A862B-560C-4C84-8E18-FD8C6CF7ABFA}"),
    .printBookIid = Guid("{160B21C8-5F32-434F-AA77-0C7FAE43AAA3}"),
    .storeIid = Guid("{1ECDDC86-041B-44C8-8D86-FA7E8E7BF399}"),
    .itemBase = 6600,
    .formCode = 266,
    .captionId = 4014,
    .selector = {.item = kEdition, .versionQuery = 40, .lists = kEditions346Lists},
    .body = {.dialog = 124,
             .cells = kCells,
             .groups = kGroups,
             .sharedCaptions = kOfficeLastCaptions,
             .captions = kCaptions,
             .sharedValueCaptions = kOfficeLastValueCaptions,
             .valueCaptions = kValueCaptions},
    .imports = kImports,
    .numberCheck = {.item = kCorporateNumber,
                    .asked = {4, 5, 6},
                    .validated = kNumbered,
                    .cells = kNumberCells},
    .personalNumber = {.buttons = "MyNumberKojinButton", .masks = "161", .formLabel = "第22号様式"},
    .print = {.titleId = 615,
              .taxpayerFields = kShortTaxpayerFields,
              .fields = kFields,
              .templates = kOwnTemplateInEdition6,
              .numbers = kNumbers,
              .boxes = kBoxes,
              .fontFit = kFontFit},
};

// The body is empty because the form differs only in kInfo. As a template argument it makes this a
// type of its own, distinct from the books of the other forms.
class CShohiZeiTodokede22Book : public FormBook<kInfo> {};
class CShohiZeiTodokede22PrintBook : public FormPrintBook<kInfo> {};
class CTodokede22PrintHandler : public FormPrintHandler<kInfo> {};
// Needs the handler above as its template argument, and is itself needed by the window below, so
// the three keep this order. The inherited constructors keep the access they have in FormPrint,
// although the using line stands in a private section.
class Todokede22Print : public FormPrint<CTodokede22PrintHandler> {
    using FormPrint::FormPrint;
};
class CShohiZeiTodokede22 : public FormWindow<kInfo, Todokede22Print> {};

}  // namespace

// A constexpr variable at namespace scope has internal linkage by default. The extern lets other
// source files refer to kForm22, while the tables and classes stay local to this one.
extern constexpr TodokedeForm kForm22 =
    DescribeForm<kInfo, CShohiZeiTodokede22, CShohiZeiTodokede22Book, CShohiZeiTodokede22PrintBook>();
