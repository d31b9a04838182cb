// 第3-(2)号様式 消費税課税事業者届出書(特定期間用)
#include "forms/common/form_classes.h"
#include "forms/status/form_3_2/captions.h"

namespace {

// Describes form 3_2, the notification for the specified period, as constant tables for the shared
// window, book and print templates. It resembles form 3 but has an item for salaries paid and no
// list of reasons, so the item offsets of the two forms agree in part and can't be copied blindly.
// Nothing is overridden: what kInfo says holds for every edition, and kForm3_2 exposes it.
constexpr int kBirthEra = 8242;
constexpr int kEdition = 8262;
constexpr int kCorporateNumber = 8263;
// With no reason marks in this form, the number boxes follow the four era marks directly: 18264 to
// 18267, then 18268.
constexpr int kEraMarks = 18264;
constexpr int kNumberBoxes = 18268;

// Cell 053 becomes item 8252, the salaries paid, which moves the fiscal year to 8253-8256 and the
// capital to 8257. The accountant still starts at 8258, the same offset as in form 3, because the
// reason item that stood before it there is absent.
constexpr CellRun kCells[] = {{"001-062", 8200}, {"197", kCorporateNumber}};
// Both groups require edition 4, so in edition 3 neither the number cell 197 nor the button and
// mask cells 190 and 191 are in use.
constexpr CellGroup kGroups[] = {{Individual({4}), "187-193"}, {Corporation({4}), "194-198"}};
constexpr ListItem kListItems[] = {{kBirthEra, CodeList::Era}};
constexpr ImportRun kImports[] = {{8203, base_info::kLongTaxpayer},
                                  {8258, base_info::kAccountant},
                                  {kCorporateNumber, base_info::kCorporateNumber}};
constexpr NumberCell kNumberCells[] = {{kAlways, "197"}};

// The salaries paid in 8252 have a field of their own, 2347, away from the two sales amounts in
// 2049 and 2050. The fiscal year and capital after it are items 8253 to 8257 and fill fields 2058
// to 2062.
constexpr PrintRun kFields[] = {
    {.field = 2037, .item = 8230, .count = 12},  // 適用開始課税期間, 特定期間
    {.field = 2054, .item = kEraMarks, .count = 4},
    {.field = 2051, .item = 8243, .count = 3},  // 生年月日又は設立年月日
    {.field = 2063, .item = 8246},              // 事業内容
    {.field = 2071, .item = 8247},              // 参考事項
    {.field = 2267, .item = 8248, .count = 2},  // その続き
    {.field = 2049, .item = 8250, .count = 2},  // 総売上高, 課税売上高
    {.field = 2347, .item = 8252},              // 給与等支払額
    {.field = 2058, .item = 8253, .count = 5},  // 事業年度, 資本金
    {.field = 2072, .item = 8258, .count = 4},  // 税理士
    {.field = 2601, .item = kNumberBoxes, .count = 13},
};
// The amounts run to 8252 here, since the salaries paid follow the two sales figures. The next
// range has to begin at 8253, or that amount would be formatted as a two-place number.
constexpr NumberRun kNumbers[] = {{8200, 8202, kTwoPlaces}, {8230, 8241, kTwoPlaces},
                                  {8243, 8245, kTwoPlaces}, {8250, 8252, kAmount},
                                  {8253, 8256, kTwoPlaces}, {8257, 8257, kAmount}};
constexpr ChoiceMarks kMarks[] = {{kEraMarks, 4, kBirthEra, 0}};
constexpr int kJoinedItems[] = {8225};
// If the number can't be obtained, blankOnFailure leaves the boxes empty on the page. The 13 items
// match the run for field 2601 in kFields.
constexpr NumberBoxes kBoxes[] = {
    {.pseudoItem = kNumberBoxes, .source = NumberSource::ByFiler, .blankOnFailure = true}};

// Besides the title 619 this form sets a separate report title, 621. The item base 8200 has to
// agree with the first item in kCells.
constexpr TodokedeFormInfo kInfo = {
    .number = "3_2",
    .bookIid = Guid("{8264FF97-10E4-486D-8C8B-1112105B416E}"),
    .printBookIid = Guid("{129900B5-713C-4BB5-8A47-9B0B84AC9A39}"),
    .storeIid = Guid("{B2D8C55A-868F-4A2A-AD6C-2BF33CCA449A}"),
    .itemBase = 8200,
    .formCode = 254,
    .captionId = 4019,
    .selector = {.item = kEdition, .versionQuery = 8, .lists = kEditions34Lists},
    .body = {.dialog = 131,
             .cells = kCells,
             .groups = kGroups,
             .sharedCaptions = kFullTaxpayerCaptions101,
             .captions = kCaptions,
             .sharedValueCaptions = kFullTaxpayerValueCaptions101,
             .valueCaptions = kValueCaptions,
             .listItems = kListItems},
    .imports = kImports,
    .numberCheck = {.item = kCorporateNumber, .asked = {4}, .validated = {4}, .cells = kNumberCells},
    .personalNumber = {.buttons = "190", .masks = "191", .formLabel = "第3-(2)号様式"},
    .print = {.titleId = 619,
              .reportTitleId = 621,
              .taxpayerFields = kLongTaxpayerFields,
              .fields = kFields,
              .templates = kNumberedInEdition4,
              .numbers = kNumbers,
              .marks = kMarks,
              .joinedItems = kJoinedItems,
              .boxes = kBoxes,
              .fontFit = kTaxpayerFontFitTable},
};

class CShohiZeiTodokede3_2Book : public FormBook<kInfo> {};
class CShohiZeiTodokede3_2PrintBook : public FormPrintBook<kInfo> {};
class CTodokede3_2PrintHandler : public FormPrintHandler<kInfo> {};
class Todokede3_2Print : public FormPrint<CTodokede3_2PrintHandler> {
    using FormPrint::FormPrint;
};
class CShohiZeiTodokede3_2 : public FormWindow<kInfo, Todokede3_2Print> {};

}  // namespace

// The three classes are named here in the order window, book, print book; the print handler
// reaches the form through the window's second template argument.
extern constexpr TodokedeForm kForm3_2 =
    DescribeForm<kInfo, CShohiZeiTodokede3_2, CShohiZeiTodokede3_2Book, CShohiZeiTodokede3_2PrintBook>();
