// 第14号様式 消費税課税期間特例選択不適用届出書
#include "forms/common/form_classes.h"
#include "forms/corporations/form_14/captions.h"

namespace {

// Describes the notice that ends a shortened tax period, for individuals and corporations. Besides
// the corporate number it handles a personal number and a closing date, and kInfo links that date
// to the number check. Edition and kind of filer select the cells, which often share items so that
// a value has one place whatever the layout. The print tables read the same items, with separate
// boxes for the two kinds of number.
constexpr int kClosingDate = 6444;
constexpr int kEdition = 6508;
constexpr int kCorporateNumber = 6509;
constexpr int kNumberBoxes = 16511;
// Twelve items, 16525 to 16536, lie beyond the 13 corporate boxes, which end at 16523, so the two
// sets do not overlap.
constexpr int kPersonalBoxes = 16525;

// The closing date has two sets of cells: 045-047 reach 6444 to 6446 through the first run, and
// 438, 440 and 442 reach the same three items. The second run jumps to 6460, leaving 6452 to 6459
// without a cell.
constexpr CellRun kCells[] = {
    {"001-052", 6400},
    {"053-100", 6460},
    {"412", 6403},
    {"414", 6403},
    {"426", 6403},
    {"427", 6403},  // 税務署
    {"410 411", 6413},
    {"424 425", 6413},  // 氏名又は名称及び代表者氏名
    {"438 440 442", kClosingDate},
    {"417", kCorporateNumber},
    {"433", kCorporateNumber},
};

// The last group overlaps the earlier ones: it applies in every case but an individual in edition
// 6, for whom 438, 440 and 442 replace the closing date cells 045-047. A corporation in edition 6
// thus gets the fifth, sixth and last groups.
constexpr CellGroup kGroups[] = {
    {!When{4, 6}, "004 014 015 117 118 399"},
    {{4}, "403 404 409-411"},
    {Individual({4}), "401 402 406 412 413 MyNumberKojinButton"},
    {Corporation({4}), "414-417 419"},
    {{6}, "422-425"},
    {Corporation({6}), "426 428 430 433"},
    {Individual({6}), "427 429 431 432 434-443 445 448 449 MyNumberKojinButton2"},
    {!Individual({6}), "045-047 189-195 395 396"},
};

constexpr ImportRun kImports[] = {{6403, base_info::kShortTaxpayer},
                                  {6448, base_info::kAccountant},
                                  {kCorporateNumber, base_info::kCorporateNumber}};
// Edition 4 satisfies both rows, so its own row has to come first; cell 433 is for the rest.
constexpr NumberCell kNumberCells[] = {{{4}, "417"}, {kAlways, "433"}};

// Periods are stored as groups of four items and printed by column, so itemStep skips to the next
// group: 6460, 6464 and so on up to 6504 for the twelve starting months. The row at 6447 prints
// the remarks in 2071 and the accountant's four items in 2072 to 2075.
constexpr PrintRun kFields[] = {
    {.field = 2058, .item = 6415, .count = 4},                  // 事業年度
    {.field = 2194, .item = 6419, .count = 3},                  // 特例選択不適用の開始日
    {.field = 2269, .item = 6422, .count = 4, .itemStep = 4},   // 三月ごとの期間: 月
    {.field = 2273, .item = 6423, .count = 4, .itemStep = 4},   // 日から
    {.field = 2277, .item = 6424, .count = 4, .itemStep = 4},   // 月
    {.field = 2281, .item = 6425, .count = 4, .itemStep = 4},   // 日まで
    {.field = 2285, .item = 6460, .count = 12, .itemStep = 4},  // 一月ごとの期間: 月
    {.field = 2297, .item = 6461, .count = 12, .itemStep = 4},  // 日から
    {.field = 2309, .item = 6462, .count = 12, .itemStep = 4},  // 月
    {.field = 2321, .item = 6463, .count = 12, .itemStep = 4},  // 日まで
    {.field = 2197, .item = 6438, .count = 3},                  // 選択・変更届出書の提出日
    {.field = 2175, .item = 6441, .count = 3},                  // 短縮・変更の適用開始日
    {.field = 2200, .item = kClosingDate, .count = 3},
    {.field = 2071, .item = 6447, .count = 5},  // 参考事項, 税理士
    {.field = 2601, .item = kNumberBoxes, .count = 13},
    {.field = 2662, .item = kPersonalBoxes, .count = 12},
};
constexpr NumberRun kNumbers[] = {
    {6400, 6402, kTwoPlaces}, {6415, 6446, kTwoPlaces}, {6460, 6507, kTwoPlaces}};
// The conditions can hold together. An individual in edition 4 meets both, in edition 6 only the
// second, and a corporation only the first.
constexpr NumberBoxes kBoxes[] = {
    {kNumberBoxes, NumberSource::ByFiler, !Individual({6})},
    {kPersonalBoxes, NumberSource::Personal, Individual(kAlways)},
};

// Buttons and masks come in pairs by edition: MyNumberKojinButton and 402 belong to the
// individual's group in edition 4, MyNumberKojinButton2 and 449 to the one in edition 6. A new
// layout needs its own entry in both strings as well as in kGroups.
constexpr TodokedeFormInfo kInfo = {
    .number = "14",
    .bookIid = Guid("{519D358B-6219-45BB-A00C-F27AC8099B2E}"),
    .printBookIid = Guid("{701B0F22-F6FA-44C9-9FC2-14F2649B7A36}"),
    .storeIid = Guid("{8291747D-5A23-4B86-98C2-DA1AB3EF0C04}"),
    .itemBase = 6400,
    .formCode = 265,
    .captionId = 4013,
    .selector = {.item = kEdition, .versionQuery = 40, .lists = kEditions346Lists},
    .body = {.dialog = 123,
             .cells = kCells,
             .groups = kGroups,
             .sharedCaptions = kOfficeLastCaptions,
             .captions = kCaptions,
             .sharedValueCaptions = kOfficeLastValueCaptions,
             .valueCaptions = kValueCaptions},
    .imports = kImports,
    .numberCheck = {.item = kCorporateNumber,
                    .asked = {4, 6},
                    .validated = {4, 6},
                    .cells = kNumberCells,
                    .closingDateItem = kClosingDate},
    .personalNumber = {.buttons = "MyNumberKojinButton MyNumberKojinButton2",
                       .masks = "402 449",
                       .formLabel = "第14号様式"},
    .print = {.titleId = 614,
              .taxpayerFields = kShortTaxpayerFields,
              .fields = kFields,
              .templates = kOwnTemplateInEdition6,
              .numbers = kNumbers,
              .boxes = kBoxes,
              .fontFit = kShortFontFitTable54},
};

class CShohiZeiTodokede14Book : public FormBook<kInfo> {};
class CShohiZeiTodokede14PrintBook : public FormPrintBook<kInfo> {};
class CTodokede14PrintHandler : public FormPrintHandler<kInfo> {};
class Todokede14Print : public FormPrint<CTodokede14PrintHandler> {
    using FormPrint::FormPrint;
};
class CShohiZeiTodokede14 : public FormWindow<kInfo, Todokede14Print> {};

}  // namespace

extern constexpr TodokedeForm kForm14 =
    DescribeForm<kInfo, CShohiZeiTodokede14, CShohiZeiTodokede14Book, CShohiZeiTodokede14PrintBook>();
