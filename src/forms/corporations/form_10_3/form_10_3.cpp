// 第10-(3)号様式 消費税の特定新規設立法人に該当する旨の届出書
#include "forms/common/form_classes.h"
#include "forms/corporations/form_10_3/captions.h"

namespace {

// Defines the notice through constant tables that kInfo gathers and the classes at the end take as
// their template argument. Item numbers are the shared key: kCells ties screen cells to them,
// kImports fills them, and kFields and kNumbers carry them to the printed page. The edition
// decides which cell group applies and whether the corporate number is asked for. Renumbering an
// item means changing it in all of these tables together.
constexpr int kEdition = 8451;
constexpr int kCorporateNumber = 8452;
// Thirteen consecutive items start here, 18454 to 18466, one for each digit of a corporate number.
// kBoxes and the last row of kFields have to name the same start.
constexpr int kNumberBoxes = 18454;

// Negating this condition in kGroups yields the remaining editions, so exactly one of the two
// groups applies at a time.
constexpr When kUnnumbered = {0, 1, 2, 3};

// A run numbers its cells upward from the given item: 001 is 8400 and 051 is 8450, just below
// kEdition. Cells 206 and 194 to 204 repeat the items of 004 and 014-018, so both layouts edit the
// same values. Listed cells need not be adjacent: 194 is 8413, 197 is 8414 and 204 is 8417.
constexpr CellRun kCells[] = {
    {"001-051", 8400},
    {"206", 8403},                  // 税務署
    {"194 197 200 202 204", 8413},  // 名称, 代表者氏名, 電話番号
    {"209", kCorporateNumber},
};

constexpr CellGroup kGroups[] = {
    {kUnnumbered, "004 014-018 106 118 122-125 189-191"},
    {!kUnnumbered, "192-209"},
};

// The shares held, the shares issued and their ratio.
constexpr int kUngroupedItems[] = {8432, 8433, 8434};

// Sources for items 8415 to 8417, the parts of the representative's telephone number, in that
// order.
constexpr int kRepresentativeTelephone[] = {1028, 1029, 1030};

constexpr ImportRun kImports[] = {
    {8403, base_info::kShortTaxpayer},
    {8415, kRepresentativeTelephone},
    {8447, base_info::kAccountant},
    {kCorporateNumber, base_info::kCorporateNumber},
};

constexpr NumberCell kNumberCells[] = {{kAlways, "209"}};

// Each row maps count consecutive items to as many consecutive fields, so item 8403 prints in
// field 2013; a row without a count maps one item. The rows down to the accountant cover 8400 to
// 8450 without a gap, and a new row starts wherever the field numbers jump.
constexpr PrintRun kFields[] = {
    {.field = 2010, .item = 8400, .count = 7},  // 提出日, 税務署, 納税地のフリガナと郵便番号
    {.field = 2223, .item = 8407, .count = 2},  // 納税地
    {.field = 2018, .item = 8409, .count = 3},  // 電話番号
    {.field = 2030, .item = 8412, .count = 2},  // フリガナ, 名称
    {.field = 2033, .item = 8414, .count = 4},  // 代表者氏名, 電話番号
    {.field = 2136, .item = 8418, .count = 3},  // 該当することとなった事業年度開始の日
    {.field = 2141, .item = 8421, .count = 3},  // 設立年月日
    {.field = 2058, .item = 8424, .count = 4},  // 事業年度
    {.field = 2063, .item = 8428},              // 事業内容
    {.field = 2152, .item = 8429, .count = 3},  // イ① 納税地等, 氏名又は名称
    {.field = 2139, .item = 8432},              // イ②
    {.field = 2049, .item = 8433},              // イ③
    {.field = 2390, .item = 8434},              // イ④
    {.field = 2158, .item = 8435, .count = 3},  // ロ 納税地等, 氏名又は名称
    {.field = 2043, .item = 8438, .count = 6},  // 基準期間に相当する期間
    {.field = 2050, .item = 8444},              // その課税売上高
    {.field = 2225, .item = 8445, .count = 2},  // 参考事項
    {.field = 2072, .item = 8447, .count = 4},  // 税理士
    {.field = 2601, .item = kNumberBoxes, .count = 13},
};

// The one decimal stays even when it is zero, so a ratio of 50 prints as 50.0.
constexpr PrintedNumber kPercentage = {.digits = 5, .decimals = 1, .flags = NumberFormat::KeepTrailingZeros};

// Both ends are included, unlike the counts in kFields: {8434, 8434} is the ratio alone, and 8418
// to 8427 spans the two dates and the business year.
constexpr NumberRun kNumbers[] = {
    {8400, 8402, kTwoPlaces},  {8418, 8427, kTwoPlaces}, {8432, 8433, kAmount},
    {8434, 8434, kPercentage}, {8438, 8443, kTwoPlaces}, {8444, 8444, kAmount},
};

constexpr NumberBoxes kBoxes[] = {{kNumberBoxes, NumberSource::Corporate}};

// Keyed by print field, not by item: 2014 is where the first row of kFields puts item 8404.
constexpr FontFitEntry kFontFit[] = {
    {2014, 53}, {2223, 52}, {2224, 52}, {2030, 53}, {2031, 48},
    {2033, 48}, {2152, 52}, {2153, 52}, {2154, 52},
};

constexpr TodokedeFormInfo kInfo = {
    .number = "10_3",
    .bookIid = Guid("{3115F276-2543-4B09-9C28-2308908EAF9E}"),
    .printBookIid = Guid("{2E1F69F4-7D56-410D-A28B-16BD44629DE7}"),
    .storeIid = Guid("{B61E595A-1CA7-4767-9E74-0A45FC66745A}"),
    .itemBase = 8400,
    .formCode = 261,
    .captionId = 4022,
    .selector = {.item = kEdition, .versionQuery = 8, .lists = kEditions34Lists},
    .body = {.dialog = 134,
             .cells = kCells,
             .groups = kGroups,
             .sharedCaptions = kOfficeFirstCaptions,
             .captions = kCaptions,
             .sharedValueCaptions = kOfficeFirstValueCaptions,
             .valueCaptions = kValueCaptions,
             .ungroupedItems = kUngroupedItems},
    .imports = kImports,
    .numberCheck = {.item = kCorporateNumber,
                    .mode = NumberCheckMode::Corporate,
                    .asked = {4},
                    .validated = {4},
                    .cells = kNumberCells},
    .print = {.titleId = 624,
              .fields = kFields,
              .templates = kNumberedInEdition4,
              .numbers = kNumbers,
              .boxes = kBoxes,
              .fontFit = kFontFit},
};

class CShohiZeiTodokede10_3Book : public FormBook<kInfo> {};
class CShohiZeiTodokede10_3PrintBook : public FormPrintBook<kInfo> {};
class CTodokede10_3PrintHandler : public FormPrintHandler<kInfo> {};
class Todokede10_3Print : public FormPrint<CTodokede10_3PrintHandler> {
    using FormPrint::FormPrint;
};
class CShohiZeiTodokede10_3 : public FormWindow<kInfo, Todokede10_3Print> {};

}  // namespace

// A constexpr object at namespace scope has internal linkage by default. The extern lets other
// source files link to this one, while the classes it describes stay local.
extern constexpr TodokedeForm kForm10_3 =
    DescribeForm<kInfo, CShohiZeiTodokede10_3, CShohiZeiTodokede10_3Book, CShohiZeiTodokede10_3PrintBook>();
