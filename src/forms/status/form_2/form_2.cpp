// 第2号様式 消費税課税事業者選択不適用届出書
#include "forms/common/form_classes.h"
#include "forms/status/form_2/captions.h"

namespace {

// Describes form 2, whose layout varies more by edition than its tables of items do. Alternative
// cells are bound to the same item, the groups decide which of them is in use, and the caption
// changes move a heading to suit the number of lines. Printing follows the same editions through
// the conditions on its runs and its choice of template. kInfo collects this for the shared
// templates, and kForm2 passes the result on.
constexpr int kConfirmed = 4248;
constexpr int kEdition = 4249;
constexpr int kCorporateNumber = 4250;
constexpr int kNumberBoxes = 14252;

// Editions that ask for the filer's number. Negated, it selects the older layout, so the two sets
// of cells built on it can't be in use at once.
constexpr When kNumbered = {4, 5};

// Items 4203, 4213 and 4214 each have more than one cell: 4203 belongs to 004 as well as 207 and
// 208, and 4213 and 4214 to 014 and 015 as well as 203 and 204. The value is therefore kept when
// the layout changes. kGroups has to leave one cell of each set in use, or the same value could be
// edited in two places.
constexpr CellRun kCells[] = {
    {"001-049", 4200},
    {"207", 4203},      // 税務署, for a corporation
    {"208", 4203},      // and for an individual
    {"203 204", 4213},  // 氏名又は名称及び代表者氏名
    {"198", kCorporateNumber},
};

// For the tax office, editions without a number use cell 004; in editions 4 and 5 a corporation
// uses 207 and an individual 208. A cell added to one of these layouts needs its counterpart in
// the others.
constexpr CellGroup kGroups[] = {
    {!When{2}, "049 165 169 171 183-185"},  // 提出要件の確認
    {!When{1, 2}, "172"},                   // the note on the specified period
    {{2}, "040-044"},                       // five more lines of 参考事項
    {!kNumbered, "004 014 015 107 118 199 200"},
    {kNumbered, "201-204"},
    {Corporation(kNumbered), "195 198 205 207 209"},
    {Individual(kNumbered), "196 197 206 208 210 211"},
};

// The heading 参考事項 stands in the middle of its five or ten lines.
constexpr int kRemarksHeading = 2218;
// The two conditions are complementary, so going from one edition to another rewrites both cells
// and leaves a single heading. With the ten lines of edition 2 it stands in 189, otherwise with
// five lines in 187. In the five-line case 189 has no bottom=none tag, so the block isn't left
// open below it; in edition 2 the heading runs on into the cells underneath.
constexpr CaptionChange kCaptionChanges[] = {
    {{2}, {"187", 0, kBesideRemarks}},
    {{2}, {"189", kRemarksHeading, look::kEdgeHeading.Style(kBesideRemarks.tags)}},
    {!When{2}, {"187", kRemarksHeading, kBesideRemarks}},
    {!When{2},
     {"189", 0,
      look::kEdgeHeading.Style("$vpos:center$$hpos:left$$linestyle:top=none$$linestyle:right=soliddouble$")}},
};

constexpr int kCheckItems[] = {kConfirmed};
constexpr ImportRun kImports[] = {{4203, base_info::kShortTaxpayer},
                                  {4244, base_info::kAccountant},
                                  {kCorporateNumber, base_info::kCorporateNumber}};
constexpr NumberCell kNumberCells[] = {{kAlways, "198"}};

// The ten lines of 参考事項 are split in two runs: items 4234 to 4238 print in every edition, 4239 to
// 4243 in edition 2 alone, as the group of cells 040-044 does on screen. kConfirmed has the
// opposite condition, matching cell 049. A change to one of these conditions belongs in both
// tables.
constexpr PrintRun kFields[] = {
    {.field = 2037, .item = 4215, .count = 12},  // ①, ②
    {.field = 2076, .item = 4227, .count = 4},   // ③, 課税事業者となった日
    {.field = 2200, .item = 4231, .count = 3},   // 事業を廃止した日
    {.field = 2225, .item = 4234, .count = 5},   // 参考事項
    {.field = 2230, .item = 4239, .count = 5, .when = {2}},
    {.field = 2072, .item = 4244, .count = 4},  // 税理士
    {.field = 2336, .item = kConfirmed, .when = !When{2}},
    {.field = 2601, .item = kNumberBoxes, .count = 13},
};
// Order matters: kAlways fits any edition, so it has to come last as the fallback. Edition 3, for
// example, matches none of the first three entries and gets 2506.
constexpr TemplateChoice kTemplates[] = {{{2}, 2504}, {{1}, 2505}, {{4}, 2508}, {kAlways, 2506}};
// Item 4227 is the sales amount, while 4228 to 4233 are the parts of two dates, so neighbouring
// items need separate ranges.
constexpr NumberRun kNumbers[] = {
    {4200, 4202, kTwoPlaces}, {4215, 4226, kTwoPlaces}, {4227, 4227, kAmount}, {4228, 4233, kTwoPlaces}};
// The 13 print items from 14252 offer one box for each digit of a corporate number; an individual
// number has 12 digits.
constexpr NumberBoxes kBoxes[] = {{kNumberBoxes, NumberSource::ByFiler}};

constexpr TodokedeFormInfo kInfo = {
    .number = "2",
    .bookIid = Guid("{47DB90C3-F513-4F9F-8ADA-A392782EC2F2}"),
    .printBookIid = Guid("{1EE686FF-612D-44C3-AFAA-55D34631D026}"),
    .storeIid = Guid("{53A3DC5C-43C7-4326-9249-3C86EA161CCA}"),
    .itemBase = 4200,
    .formCode = 251,
    .captionId = 4002,
    .selector = {.item = kEdition, .versionQuery = 11, .lists = kEditions34Or21Lists},
    .body = {.dialog = 112,
             .cells = kCells,
             .groups = kGroups,
             .sharedCaptions = kOfficeFirstCaptions,
             .captions = kCaptions,
             .captionChanges = kCaptionChanges,
             .sharedValueCaptions = kOfficeFirstValueCaptions,
             .valueCaptions = kValueCaptions,
             .checkItems = kCheckItems},
    .imports = kImports,
    .numberCheck = {.item = kCorporateNumber,
                    .asked = kNumbered,
                    .validated = {4},
                    .asEdition = 4,
                    .cells = kNumberCells},
    .personalNumber = {.buttons = "211", .masks = "197", .formLabel = "第2号様式"},
    .print = {.titleId = 602,
              .taxpayerFields = kShortTaxpayerFields,
              .fields = kFields,
              .templates = kTemplates,
              .numbers = kNumbers,
              .boxes = kBoxes,
              .fontFit = kShortFontFitTable},
};

class CShohiZeiTodokede2Book : public FormBook<kInfo> {};
class CShohiZeiTodokede2PrintBook : public FormPrintBook<kInfo> {};
class CTodokede2PrintHandler : public FormPrintHandler<kInfo> {};
class Todokede2Print : public FormPrint<CTodokede2PrintHandler> {
    using FormPrint::FormPrint;
};
class CShohiZeiTodokede2 : public FormWindow<kInfo, Todokede2Print> {};

}  // namespace

extern constexpr TodokedeForm kForm2 =
    DescribeForm<kInfo, CShohiZeiTodokede2, CShohiZeiTodokede2Book, CShohiZeiTodokede2PrintBook>();
