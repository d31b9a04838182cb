// 第24号様式 消費税簡易課税制度選択届出書
#include "forms/common/form_classes.h"
#include "forms/elections/form_24/captions.h"

namespace {

// Defines form 24, whose layout varies more by edition than its tables alone would suggest: the
// business category has three places on the screen, and the requirements exist in some editions
// only. The When constants name the sets of editions, and the cell, caption, field and template
// tables are all conditioned on them. Screen and print meet in the item numbers, where alternative
// cells share one item. kInfo collects the tables for the classes at the end, and kForm24
// publishes the form.
constexpr int kEdition = 7052;
// Items 7052 and 7053 sit between the first runs of cells, which end at 7051, and the run of
// twelve that starts at 7054.
constexpr int kCorporateNumber = 7053;
constexpr int kNumberBoxes = 17067;

// These editions use the cells 206-217 for the business, its category and the notes, in place of
// 029-035 and the check cells.
constexpr When kWithoutRequirements = {0, 2};
// Editions 4 and 5 share one layout of name, tax office and number. Corporation and Individual
// split it further in kGroups.
constexpr When kOf2016 = {4, 5};
// Written as a negation, so an edition above 6 falls in with edition 6 instead of being left
// without name cells.
constexpr When kFrom2017 = !When{0, 1, 2, 3, 4, 5};
// The editions of template 2509, whose page gives 事業区分 as one number and has the requirement ハ.
constexpr When kOnPage2509 = !When{1, 2, 3, 4};

// The first value is a key for the choice of list, not an edition: 8 picks Editions456. A key
// without a row of its own, such as 7, goes to kAnyOtherCase and gets Editions56.
constexpr SelectorList kLists[] = {
    {1, CodeList::Editions21},  {2, CodeList::Editions13},   {3, CodeList::Editions34},
    {4, CodeList::Editions134}, {5, CodeList::Editions45},   {6, CodeList::Editions345},
    {8, CodeList::Editions456}, {9, CodeList::Editions3456}, {kAnyOtherCase, CodeList::Editions56}};

// A row numbers its cells in the order written, across gaps. In the row from 7054, cell 262 is the
// fifth and gets 7058, and 287 the twelfth and gets 7065; a cell inserted there would shift the
// check items. The row from 7028 runs to 7037 and overlaps the first ones: 206 shares 7028 with
// 029, and 213 shares 7033 with 034. Items 7030 and 7035 to 7037 are reached through 208 and
// 215-217 only.
constexpr CellRun kCells[] = {
    {"001-030", 7000},
    {"032-035", 7031},
    {"039-052", 7038},
    {"245 253 255 257 262 269 271 273 277 279 281 287", 7054},  // 第○種事業, ハ
    {"206-208 210 211 213-217", 7028},  // 事業内容等 and 参考事項 without the requirements
    {"233", 7003},
    {"235", 7003},
    {"295", 7003},
    {"299", 7003},  // 税務署
    {"231 232", 7013},
    {"293 294", 7013},  // 氏名又は名称及び代表者氏名
    {"238", kCorporateNumber},
    {"298", kCorporateNumber},
};

// Groups are conditioned along separate lines, so an edition draws on several. The tax office is
// 004 in editions 0 to 3, 233 or 235 in 4 and 5, and 299 or 295 after that. The business category
// is 210 and 211 in editions 0 and 2, 032 and 033 in 1, 3 and 4, and the number in 245 otherwise.
// Each split covers every edition once, which keeps two cells of one item from being in use
// together.
constexpr CellGroup kGroups[] = {
    {!kWithoutRequirements, "029 030 034 035 043 048 052 168 174 178 184 187 190 196 199-203 218 219"},
    {kWithoutRequirements, "206-208 210 211 213-217"},
    {{0, 1, 2, 3}, "004 014 015 117 118 220"},
    {kOf2016, "224 225 230-232"},
    {Individual(kOf2016), "222 223 227 233 234 MyNumberKojinButton"},
    {Corporation(kOf2016), "235-238 240"},
    {kFrom2017, "291-294"},
    {Corporation(kFrom2017), "295-298"},
    {Individual(kFrom2017), "299-302"},
    {{1, 3, 4}, "032 033 159"},  // 事業区分 in words
    {!When{0, 1, 2, 3, 4}, "243 245 247 253 255 257 262 269 271 273 277 279 281 287"},  // as a number, and ハ
};

// The requirements follow the law of the edition.
constexpr CaptionChange kCaptionChanges[] = {
    {{1}, {"189", 31780, look::kNumberHeading.Sides(color::kRule)}},
    {{3, 4, 5, 6}, {"189", 31791, look::kNumberHeading.Sides(color::kRule)}},
    {{5, 6}, {"167", 31792, look::kNumberHeading.Sides(color::kRule)}},
    {!When{5, 6}, {"167", 31762, look::kNumberHeading.Sides(color::kRule)}},
    {{5, 6}, {"183", 31793, look::kNumberHeading.Sides(color::kRule)}},
    {!When{5, 6}, {"183", 31775, look::kNumberHeading.Sides(color::kRule)}},
    {{5, 6}, {"195", 31794, look::kNumberHeading.Sides(color::kRule)}},
    {!When{5, 6}, {"195", 31786, look::kNumberHeading.Sides(color::kRule)}},
    {{5, 6}, {"200", 31795, look::kLastGridUnit.Rules(color::kRule).Left(color::kNone)}},
    {!When{5, 6}, {"200", 31790, look::kLastGridUnit.Rules(color::kRule).Left(color::kNone)}},
};

// These are the items of cells 043, 044, 048, 052, 262 and 287. The first two are はい and いいえ of
// the same question, 167.
constexpr int kCheckItems[] = {7042, 7043, 7047, 7051, 7058, 7065};
// The start 7038 is cell 039, the accountant. Cells 036-038 do not appear in kCells, so the item
// has to be counted from the run of 039-052 and not from 7000.
constexpr ImportRun kImports[] = {{7003, base_info::kShortTaxpayer},
                                  {7038, base_info::kAccountant},
                                  {kCorporateNumber, base_info::kCorporateNumber}};
// Cell 238 belongs to a corporation in editions 4 and 5, and 298 to a corporation from edition 6.
// Both hold the same item.
constexpr NumberCell kNumberCells[] = {{!When{6}, "238"}, {{6}, "298"}};

// Items 7030 and 7035 to 7037 are the extra lines that only the cells 208 and 215-217 can fill, so
// they print in edition 2 alone. The requirements from 7042 to 7051 print in the other editions.
// The last eleven fields of ハ run from 2651 to 2661 for items 7055 to 7065, in step with the order
// of the cells in kCells.
constexpr PrintRun kFields[] = {
    {.field = 2037, .item = 7015, .count = 12},  // ①, ②
    {.field = 2076, .item = 7027},               // ③
    {.field = 2220, .item = 7028},               // 事業の内容
    {.field = 2264, .item = 7029},
    {.field = 2265, .item = 7030, .when = {2}},
    {.field = 2221, .item = 7031},  // 事業区分, in words
    {.field = 2266, .item = 7032},
    {.field = 2650, .item = 7054},              // as a number
    {.field = 2225, .item = 7033, .count = 2},  // 参考事項
    {.field = 2227, .item = 7035, .count = 3, .when = {2}},
    {.field = 2337, .item = 7042, .count = 10, .when = !When{2}},  // 提出要件の確認, イ, ロ
    {.field = 2651, .item = 7055, .count = 11},                    // ハ
    {.field = 2072, .item = 7038, .count = 4},                     // 税理士
    {.field = 2601, .item = kNumberBoxes, .count = 13},
};
// Our page of template 2509 gives 事業区分 as a number only; the others have no ハ.
constexpr UnplacedFields kUnplaced[] = {{kOnPage2509, "2221 2266"}, {!kOnPage2509, "2650-2661"}};
// The conditions do not overlap and together take in every edition, as kOnPage2509 is the negation
// of editions 1 to 4. An edition given a template of its own must also be taken out of
// kOnPage2509, which kUnplaced uses too.
constexpr TemplateChoice kTemplates[] = {
    {{2}, 2504}, {{1}, 2505}, {{3}, 2507}, {{4}, 2508}, {kOnPage2509, 2509}};
// The bounds are inclusive, so 7027 to 7027 is one amount. The gaps at 7047, 7051 and 7058 are
// check items standing between the dates, which must not be formatted as numbers.
constexpr NumberRun kNumbers[] = {
    {7000, 7002, kTwoPlaces}, {7015, 7026, kTwoPlaces}, {7027, 7027, kAmount},   {7044, 7046, kTwoPlaces},
    {7048, 7050, kTwoPlaces}, {7055, 7057, kTwoPlaces}, {7059, 7064, kTwoPlaces}};
// Template 2509 also serves editions in which no number is checked.
constexpr NumberBoxes kBoxes[] = {{kNumberBoxes, NumberSource::ByFiler, kOf2016 | Corporation({6})}};
// The two lines of 事業の内容, fields 2220 and 2264, have the lower limit of 48, so their text shrinks
// sooner than in the fields with 50.
constexpr FontFitEntry kFontFit[] = {{2235, 50}, {2236, 50}, {2030, 50}, {2223, 50},
                                     {2224, 50}, {2014, 50}, {2220, 48}, {2264, 48}};

// .validated includes edition 5 here, because kOf2016 gives that edition the number cell 238. The
// two lists for edition changes and check items, .captionChanges and .checkItems, go inside .body.
// Mask cell 223 is in the same group as MyNumberKojinButton, for individuals in editions 4 and 5.
constexpr TodokedeFormInfo kInfo = {
    .number = "24",
    .bookIid = Guid("{7F9085BD-2E69-4C3B-A0C8-1D42FAFF34E5}"),
    .printBookIid = Guid("{105FCF71-BEF5-4183-8D70-70774F8E9404}"),
    .storeIid = Guid("{D944441E-0924-4E8C-BF76-69B4C29B19FE}"),
    .itemBase = 7000,
    .formCode = 268,
    .captionId = 4016,
    .selector = {.item = kEdition, .versionQuery = 61, .lists = kLists},
    .body = {.dialog = 126,
             .cells = kCells,
             .groups = kGroups,
             .sharedCaptions = kOfficeLastCaptions,
             .captions = kCaptions,
             .captionChanges = kCaptionChanges,
             .sharedValueCaptions = kOfficeLastValueCaptions,
             .valueCaptions = kValueCaptions,
             .checkItems = kCheckItems},
    .imports = kImports,
    .numberCheck = {.item = kCorporateNumber,
                    .asked = {4, 5, 6},
                    .validated = {4, 5, 6},
                    .cells = kNumberCells},
    .personalNumber = {.buttons = "MyNumberKojinButton", .masks = "223", .formLabel = "第24号様式"},
    .print = {.titleId = 617,
              .taxpayerFields = kShortTaxpayerFields,
              .fields = kFields,
              .unplaced = kUnplaced,
              .templates = kTemplates,
              .variants = kNumberHeadingVariants,
              .numbers = kNumbers,
              .boxes = kBoxes,
              .fontFit = kFontFit},
};

// This class and the four below add no behaviour of their own; what sets form 24 apart is read
// from kInfo, so a change to the form belongs in the tables.
class CShohiZeiTodokede24Book : public FormBook<kInfo> {};
class CShohiZeiTodokede24PrintBook : public FormPrintBook<kInfo> {};
class CTodokede24PrintHandler : public FormPrintHandler<kInfo> {};
// Stands between the handler it is built on and the window that takes it as an argument. The using
// line makes the constructors of FormPrint available for it.
class Todokede24Print : public FormPrint<CTodokede24PrintHandler> {
    using FormPrint::FormPrint;
};
class CShohiZeiTodokede24 : public FormWindow<kInfo, Todokede24Print> {};

}  // namespace

// Being constexpr, the value is computed at compile time, so it is ready before any code runs that
// sets up other globals. DescribeForm must therefore stay usable in a constant expression with
// everything in kInfo.
extern constexpr TodokedeForm kForm24 =
    DescribeForm<kInfo, CShohiZeiTodokede24, CShohiZeiTodokede24Book, CShohiZeiTodokede24PrintBook>();
