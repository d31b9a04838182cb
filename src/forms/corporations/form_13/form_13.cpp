// 第13号様式 消費税課税期間特例選択届出書
#include "forms/common/form_classes.h"
#include "forms/corporations/form_13/captions.h"

namespace {

// Describes the notice for electing or changing a shortened tax period. One item,
// kElectionOrChange, tells the two uses apart, and the print handler reads it through the print
// book to pick the title. Cell groups depend on edition and kind of filer, while the cells for the
// tax office, the name and the number share items across layouts. The period tables are stored row
// by row but printed column by column, which is why kFields steps through the items. The rest
// follows from kInfo.
constexpr int kElectionOrChange = 6306;
constexpr int kEdition = 6307;
constexpr int kCorporateNumber = 6308;
constexpr int kNumberBoxes = 16310;

// The third run skips cell 406, so 405 is item 6305 and 407 is 6306, the item of
// kElectionOrChange. The second run puts 044 at 6243 and 095 at 6294. Cells 042 and 043 are left
// out, so items 6241 and 6242 have no cell.
constexpr CellRun kCells[] = {
    {"001-041", 6200},
    {"044-095", 6243},
    {"400-405 407", 6300},
    {"314", 6203},
    {"316", 6203},
    {"328", 6203},
    {"332", 6203},  // 税務署
    {"312 313", 6213},
    {"326 327", 6213},  // 氏名又は名称及び代表者氏名
    {"319", kCorporateNumber},
    {"331", kCorporateNumber},
};

// An individual in edition 6 gets 324-327 and 332-335, none of which is a number cell. kBoxes
// excludes the same case, so the two conditions have to change together.
constexpr CellGroup kGroups[] = {
    {!When{4, 6}, "004 014 015 117 118 301"},
    {{4}, "305 306 311-313"},
    {Corporation({4}), "316-319 321"},
    {Individual({4}), "303 304 308 314 315 MyNumberKojinButton"},
    {{6}, "324-327"},
    {Corporation({6}), "328-331"},
    {Individual({6}), "332-335"},
};

constexpr ListItem kListItems[] = {{kElectionOrChange, CodeList::ElectionOrChange}};
constexpr ImportRun kImports[] = {{6203, base_info::kShortTaxpayer},
                                  {6243, base_info::kAccountant},
                                  {kCorporateNumber, base_info::kCorporateNumber}};
// The cell differs by edition but the item does not: 319 and 331 both edit kCorporateNumber.
constexpr NumberCell kNumberCells[] = {{!When{6}, "319"}, {{6}, "331"}};

// With itemStep 4 the fields advance by one while the items advance by four. Each period takes
// four items: from month, from day, to month, to day. The first quarterly row therefore prints
// items 6222, 6226, 6230 and 6234 in fields 2269 to 2272. The monthly rows work alike over 12
// periods, and the last reaches 6250 + 11 * 4 = 6294.
constexpr PrintRun kFields[] = {
    {.field = 2058, .item = 6215, .count = 4},                  // 事業年度
    {.field = 2175, .item = 6219, .count = 3},                  // 適用開始日又は変更日
    {.field = 2269, .item = 6222, .count = 4, .itemStep = 4},   // 三月ごとの期間: 月
    {.field = 2273, .item = 6223, .count = 4, .itemStep = 4},   // 日から
    {.field = 2277, .item = 6224, .count = 4, .itemStep = 4},   // 月
    {.field = 2281, .item = 6225, .count = 4, .itemStep = 4},   // 日まで
    {.field = 2285, .item = 6247, .count = 12, .itemStep = 4},  // 一月ごとの期間: 月
    {.field = 2297, .item = 6248, .count = 12, .itemStep = 4},  // 日から
    {.field = 2309, .item = 6249, .count = 12, .itemStep = 4},  // 月
    {.field = 2321, .item = 6250, .count = 12, .itemStep = 4},  // 日まで
    {.field = 2197, .item = 6300, .count = 3},                  // 変更前の届出書の提出日
    {.field = 2333, .item = 6303, .count = 3},                  // 変更前の適用開始日
    {.field = 2225,
     .item = 6238,
     .count = 5,
     .heading = PageHeading::Remarks},          // its last two lines have no cell
    {.field = 2072, .item = 6243, .count = 4},  // 税理士
    {.field = 2601, .item = kNumberBoxes, .count = 13},
};
// The last run stops at 6305 because 6306 is the election choice, not a number to print.
constexpr NumberRun kNumbers[] = {
    {6200, 6202, kTwoPlaces}, {6215, 6237, kTwoPlaces}, {6247, 6294, kTwoPlaces}, {6300, 6305, kTwoPlaces}};
constexpr NumberBoxes kBoxes[] = {{kNumberBoxes, NumberSource::ByFiler, !Individual({6})}};

constexpr TodokedeFormInfo kInfo = {
    .number = "13",
    .bookIid = Guid("{60807CA8-04E3-4B1C-BD62-8AF78D6F634F}"),
    .printBookIid = Guid("{87AB9639-73D0-4902-859E-2C0566BE50C7}"),
    .storeIid = Guid("{5532F944-58A1-44C2-AAAD-9889908F949A}"),
    .itemBase = 6200,
    .formCode = 264,
    .captionId = 4012,
    .selector = {.item = kEdition, .versionQuery = 40, .lists = kEditions346Lists},
    .body = {.dialog = 122,
             .labelCount = 4,
             .cells = kCells,
             .groups = kGroups,
             .sharedCaptions = kOfficeLastCaptions,
             .captions = kCaptions,
             .sharedValueCaptions = kOfficeLastValueCaptions,
             .valueCaptions = kValueCaptions,
             .listItems = kListItems},
    .imports = kImports,
    .numberCheck = {.item = kCorporateNumber, .asked = {4, 5, 6}, .validated = {4, 6}, .cells = kNumberCells},
    .personalNumber = {.buttons = "MyNumberKojinButton", .masks = "304", .formLabel = "第13号様式"},
    .print = {.titleId = 613,
              .taxpayerFields = kShortTaxpayerFields,
              .fields = kFields,
              .templates = kNumberedInEditions46,
              .variants = kNumberHeadingVariants,
              .numbers = kNumbers,
              .boxes = kBoxes,
              .fontFit = kShortFontFitTable54},
};

class CShohiZeiTodokede13Book : public FormBook<kInfo> {};
class CShohiZeiTodokede13PrintBook : public FormPrintBook<kInfo> {
public:
    // True means an election, and any other number a change. When Read yields no value, a default
    // Variant is converted instead, so the caller still gets an answer.
    bool IsItem6306Zero() { return Read(kElectionOrChange).value_or(Variant()).ToInt() == 0; }
};

// The title marks 選択 or 変更.
class CTodokede13PrintHandler : public FormPrintHandler<kInfo> {
    // Only the title is decided here; other elements go to the base class, which has to keep being
    // called for them. Without a print book the title falls back to the election, and with one,
    // item 6306 at 0 gives 2402 and at 1 gives 2403. The static_cast does no check, so PrintBook
    // must return the class that DescribeForm pairs with this form.
    int GetElementVariant(int elementId, int argument) override {
        constexpr int kTitle = 2401, kElectionTitle = 2402, kChangeTitle = 2403;
        if (elementId != kTitle) return FormPrintHandler<kInfo>::GetElementVariant(elementId, argument);
        auto* const book = static_cast<CShohiZeiTodokede13PrintBook*>(PrintBook());
        return !book || book->IsItem6306Zero() ? kElectionTitle : kChangeTitle;
    }
};

class Todokede13Print : public FormPrint<CTodokede13PrintHandler> {
    using FormPrint::FormPrint;
};
class CShohiZeiTodokede13 : public FormWindow<kInfo, Todokede13Print> {};

}  // namespace

extern constexpr TodokedeForm kForm13 =
    DescribeForm<kInfo, CShohiZeiTodokede13, CShohiZeiTodokede13Book, CShohiZeiTodokede13PrintBook>();
