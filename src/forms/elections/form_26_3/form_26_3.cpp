// 第26-(3)号様式 任意の中間申告書を提出することの取りやめ届出書
#include "forms/common/form_classes.h"
#include "forms/elections/form_26_3/captions.h"

namespace {

// Puts form 26_3 together from constant tables and publishes it as kForm26_3. Screen cells and
// print fields meet in the item numbers from 8800 on, and conditions on edition and filer choose
// where the number and the closing date stand. The closing date is the part to watch: one set of
// items serves two places on screen. kInfo collects the tables, and the book, print and window
// classes are made from it.
constexpr int kClosingDate = 8851;
constexpr int kEdition = 8861;
constexpr int kCorporateNumber = 8862;
constexpr int kNumberBoxes = 18864;
constexpr int kPersonalBoxes = 18878;

// One run may join several ranges, and the items go on without a gap: 054 is 8853, 056 is 8854,
// 058 is 8856 and 073 is 8857. The run ends at 8860, just before kEdition. The second row gives
// 234, 236 and 238 the items 8851 to 8853, which 052-054 hold too.
constexpr CellRun kCells[] = {
    {"001-054 056-058 073-076", 8800},
    {"234 236 238", kClosingDate},
    {"218", kCorporateNumber},
    {"228", kCorporateNumber},
};
// The last condition is the exact opposite of the one above it, so the closing date is shown in
// one place at a time. An individual in edition 6 gets 229-239 with the personal number cells
// 241-243 after them; everyone else gets 052-054 with labels 190 to 198.
constexpr CellGroup kGroups[] = {{Corporation({4}), "216-219"},
                                 {Individual({4}), "220-224"},
                                 {Corporation({6}), "226-228"},
                                 {Individual({6}), "229-239 241-243"},
                                 {!Individual({6}), "052-054 190 191 193 195 197 198"}};
// 8803 is the item of cell 004 and 8857 that of cell 073, the first cells of the two imported
// blocks.
constexpr ImportRun kImports[] = {{8803, base_info::kLongTaxpayer},
                                  {8857, base_info::kAccountant},
                                  {kCorporateNumber, base_info::kCorporateNumber}};
constexpr NumberCell kNumberCells[] = {{!When{6}, "218"}, {{6}, "228"}};

// The second row covers three parts of the form at once. Fields 2360 to 2362 take ③ from 8842,
// 2363 to 2368 take ④ from 8845, and 2369 to 2371 take the closing date from 8851.
constexpr PrintRun kFields[] = {
    {.field = 2037, .item = 8830, .count = 12},  // ①, ②
    {.field = 2360, .item = 8842, .count = 12},  // ③, ④, 事業を廃止した日
    {.field = 2225, .item = 8854, .count = 3},   // 参考事項
    {.field = 2072, .item = 8857, .count = 4},   // 税理士
    {.field = 2601, .item = kNumberBoxes, .count = 13}, {.field = 2662, .item = kPersonalBoxes, .count = 12},
};
// The second range covers cells 031 to 054, all of them parts of dates. This form has no amounts,
// so there is no kAmount row.
constexpr NumberRun kNumbers[] = {{8800, 8802, kTwoPlaces}, {8830, 8853, kTwoPlaces}};
constexpr int kJoinedItems[] = {8825};
// In edition 6 an individual has only the second row, as the first excludes that case.
constexpr NumberBoxes kBoxes[] = {{kNumberBoxes, NumberSource::ByFiler, !Individual({6})},
                                  {kPersonalBoxes, NumberSource::Personal, Individual(kAlways)}};

// closingDateItem names the same item that kCells shares between the two closing rows. The
// personal number has a button and a mask for each layout, matched by position: 222 with 223 in
// edition 4, and 242 with 243 in edition 6.
constexpr TodokedeFormInfo kInfo = {
    .number = "26_3",
    .bookIid = Guid("{C360C0CE-7FB7-45A5-A8AE-7C8E574279C7}"),
    .printBookIid = Guid("{78126AE2-F625-4AC5-A7FF-1ECB079FF8E5}"),
    .storeIid = Guid("{2DE7CE59-4E32-4C5A-BC69-8BEC8F5A12E7}"),
    .itemBase = 8800,
    .formCode = 271,
    .captionId = 4021,
    .selector = {.item = kEdition, .versionQuery = 40, .lists = kEditions346Lists},
    .body = {.dialog = 133,
             .cells = kCells,
             .groups = kGroups,
             .sharedCaptions = kFullTaxpayerCaptions,
             .captions = kCaptions,
             .sharedValueCaptions = kFullTaxpayerValueCaptions,
             .valueCaptions = kValueCaptions},
    .imports = kImports,
    .numberCheck = {.item = kCorporateNumber,
                    .asked = {4, 6},
                    .validated = {4, 6},
                    .cells = kNumberCells,
                    .closingDateItem = kClosingDate},
    .personalNumber = {.buttons = "222 242", .masks = "223 243", .formLabel = "第26-(3)号様式"},
    .print = {.titleId = 623,
              .taxpayerFields = kLongTaxpayerFields,
              .fields = kFields,
              .templates = kOwnTemplateInEdition6,
              .numbers = kNumbers,
              .joinedItems = kJoinedItems,
              .boxes = kBoxes,
              .fontFit = kTaxpayerFontFitTable},
};

class CShohiZeiTodokede26_3Book : public FormBook<kInfo> {};
class CShohiZeiTodokede26_3PrintBook : public FormPrintBook<kInfo> {};
class CTodokede26_3PrintHandler : public FormPrintHandler<kInfo> {};
// Adds no behaviour; it takes over the base's constructors for use by the window class below.
class Todokede26_3Print : public FormPrint<CTodokede26_3PrintHandler> {
    using FormPrint::FormPrint;
};
class CShohiZeiTodokede26_3 : public FormWindow<kInfo, Todokede26_3Print> {};

}  // namespace

// Constant initialization makes the entry ready before any dynamic initializer runs, so its users
// do not depend on start-up order.
extern constexpr TodokedeForm kForm26_3 =
    DescribeForm<kInfo, CShohiZeiTodokede26_3, CShohiZeiTodokede26_3Book, CShohiZeiTodokede26_3PrintBook>();
