// 第1号様式 消費税課税事業者選択届出書
#include "forms/common/form_classes.h"
#include "forms/status/form_1/captions.h"

namespace {

// Describes form 1 as constant tables and builds its window, book and print classes by handing
// them to shared templates. Cells are bound to item numbers, and import, number check and printing
// refer to the same items, so a change of numbering has to be carried through these tables
// together. kInfo gathers the tables, the classes take it as their template argument, and kForm1
// is what the rest of the program gets to see. Items from 14064 up have no cell: they serve
// printing and are filled through kMarks and kBoxes.
constexpr int kBirthEra = 4042;
constexpr int kReason = 4057;
constexpr int kEdition = 4062;
constexpr int kCorporateNumber = 4063;
// The print items lie end to end: 4 era marks take 14064 to 14067, 7 reason marks take 14068 to
// 14074, and the 13 number boxes start at 14075. One more mark means moving whatever follows it.
constexpr int kEraMarks = 14064;
constexpr int kReasonMarks = 14068;
constexpr int kNumberBoxes = 14075;

// A run counts upward from its first item: cell 001 is 4000, 043 is 4042 (kBirthEra), 058 is 4057
// (kReason) and 062 is 4061. A cell inserted in the middle would shift the items after it away
// from the constants above.
constexpr CellRun kCells[] = {{"001-062", 4000}, {"193", kCorporateNumber}};
// In edition 4 a filer gets one of the two groups. The number cell 193 belongs to the
// corporation's; the individual's has the button cell 186 and the mask cell 187 instead.
constexpr CellGroup kGroups[] = {{Individual({4}), "183-189"}, {Corporation({4}), "190-194"}};
constexpr ListItem kListItems[] = {{kBirthEra, CodeList::Era}, {kReason, CodeList::ElectionReason}};
constexpr ImportRun kImports[] = {{4003, base_info::kLongTaxpayer},
                                  {4058, base_info::kAccountant},
                                  {kCorporateNumber, base_info::kCorporateNumber}};
constexpr NumberCell kNumberCells[] = {{kAlways, "193"}};

// Field and item advance together over the count, so the first run prints items 4030 to 4041 in
// fields 2037 to 2048. Items 4042 and 4057 have no run of their own, because they hold a chosen
// code that is printed as marks.
constexpr PrintRun kFields[] = {
    {.field = 2037, .item = 4030, .count = 12},  // 適用開始課税期間, 基準期間
    {.field = 2054, .item = kEraMarks, .count = 4},
    {.field = 2051, .item = 4043, .count = 3},  // 生年月日又は設立年月日
    {.field = 2063, .item = 4046},              // 事業内容
    {.field = 2225, .item = 4047, .count = 3},  // 参考事項
    {.field = 2049, .item = 4050, .count = 2},  // 総売上高, 課税売上高
    {.field = 2058, .item = 4052, .count = 5},  // 事業年度, 資本金
    {.field = 2064, .item = kReasonMarks, .count = 7},
    {.field = 2072, .item = 4058, .count = 4},  // 税理士
    {.field = 2601, .item = kNumberBoxes, .count = 13},
};
// Both ends of a range are included, so {4056, 4056} is the capital alone. The era code 4042 and
// the text items 4046 to 4049 fall between the ranges and stay unformatted here.
constexpr NumberRun kNumbers[] = {{4000, 4002, kTwoPlaces}, {4030, 4041, kTwoPlaces},
                                  {4043, 4045, kTwoPlaces}, {4050, 4051, kAmount},
                                  {4052, 4055, kTwoPlaces}, {4056, 4056, kAmount}};
// One code is spread over several print items: the reason in 4057 over the 7 items from 14068. The
// count has to agree with the matching run in kFields, or some marks would never reach the page.
constexpr ChoiceMarks kMarks[] = {{kEraMarks, 4, kBirthEra, 0}, {kReasonMarks, 7, kReason, 1}};
constexpr int kJoinedItems[] = {4025};
constexpr NumberBoxes kBoxes[] = {
    {.pseudoItem = kNumberBoxes, .source = NumberSource::ByFiler, .blankOnFailure = true}};
constexpr FontFitEntry kFontFit[] = {
    {2033, 52}, {2063, 38}, {2032, 52}, {2031, 46}, {2030, 52}, {2029, 52}, {2028, 52},
    {2237, 52}, {2238, 52}, {2021, 52}, {2223, 52}, {2224, 52}, {2014, 52},
};

constexpr TodokedeFormInfo kInfo = {
    .number = "1",
    .bookIid = Guid("{CC04BAF4-5AA9-4F6D-A7A0-322847746C40}"),
    .printBookIid = Guid("{B641398D-3E62-4981-8381-CA8FD06F2531}"),
    .storeIid = Guid("{927E79FE-F4EE-4843-A0AA-72CC3EEA30F0}"),
    .itemBase = 4000,
    .formCode = 250,
    .captionId = 4001,
    .selector = {.item = kEdition, .versionQuery = 8, .lists = kEditions34Lists},
    .body = {.dialog = 111,
             .cells = kCells,
             .groups = kGroups,
             .sharedCaptions = kFullTaxpayerCaptions,
             .captions = kCaptions,
             .sharedValueCaptions = kFullTaxpayerValueCaptions,
             .valueCaptions = kValueCaptions,
             .listItems = kListItems},
    .imports = kImports,
    .numberCheck = {.item = kCorporateNumber,
                    .asked = {4, 5},
                    .validated = {4, 5},
                    .asEdition = 4,
                    .cells = kNumberCells},
    .personalNumber = {.buttons = "186", .masks = "187", .formLabel = "第1号様式"},
    .print = {.titleId = 601,
              .taxpayerFields = kLongTaxpayerFields,
              .fields = kFields,
              .templates = kNumberedInEdition4,
              .numbers = kNumbers,
              .marks = kMarks,
              .joinedItems = kJoinedItems,
              .boxes = kBoxes,
              .fontFit = kFontFit},
};

// Every form's source names its description kInfo, but in an unnamed namespace, so these base
// classes are types of their own and don't collide with those of another form.
class CShohiZeiTodokede1Book : public FormBook<kInfo> {};
class CShohiZeiTodokede1PrintBook : public FormPrintBook<kInfo> {};
class CTodokede1PrintHandler : public FormPrintHandler<kInfo> {};
class Todokede1Print : public FormPrint<CTodokede1PrintHandler> {
    using FormPrint::FormPrint;
};
class CShohiZeiTodokede1 : public FormWindow<kInfo, Todokede1Print> {};

}  // namespace

// A constexpr variable at namespace scope has internal linkage by default; extern makes this one
// visible to other source files.
extern constexpr TodokedeForm kForm1 =
    DescribeForm<kInfo, CShohiZeiTodokede1, CShohiZeiTodokede1Book, CShohiZeiTodokede1PrintBook>();
