// 第23号様式 消費税課税売上割合に準ずる割合の不適用届出書
#include "forms/common/form_classes.h"
#include "forms/elections/form_23/captions.h"

namespace {

// Sets out form 23 in tables and builds its classes from them. Values are kept under item numbers:
// kCells links them to the screen, kImports names where the taxpayer's data goes, and kFields
// takes them to the printed page. The edition and the kind of taxpayer decide which cells, number
// check and template apply, by way of the When conditions. All of it meets in kInfo, from which
// the window, the two books and the printing classes are made and which DescribeForm turns into
// kForm23.
constexpr int kEdition = 6842;
// Cells 001-042 end at item 6841, so the edition at 6842 and this number at 6843 are the next two
// free items.
constexpr int kCorporateNumber = 6843;
constexpr int kNumberBoxes = 16845;

// Shared by the cell groups, the number validation and the choice of template, so a change here
// moves all three at once.
constexpr When kNumbered = {4, 6};

// The later rows give further cells to items that the first run already covers. For example 160
// and 161 go to 6813 and 6814, the items of cells 014 and 015, so the name has one stored value
// for the three layouts.
constexpr CellRun kCells[] = {
    {"001-042", 6800},
    {"162", 6803},  // 税務署
    {"164", 6803},
    {"176", 6803},
    {"180", 6803},
    {"160 161", 6813},  // 名称, 代表者氏名
    {"174 175", 6813},
    {"167", kCorporateNumber},
    {"179", kCorporateNumber},
};

// Edition 4 has a common group for the name and one group for each kind of taxpayer, and edition 6
// repeats the pattern with other cells. An individual in edition 4 gets 162 for the tax office and
// a corporation 164, both on item 6803. The first group is the negation of kNumbered, so the three
// layouts cannot overlap.
constexpr CellGroup kGroups[] = {
    {!kNumbered, "004 014 015 117 118 149"},
    {{4}, "153 154 159-161"},
    {Corporation({4}), "164-167 169"},
    {Individual({4}), "151 152 156 162 163 MyNumberKojinButton"},
    {{6}, "172-175"},
    {Corporation({6}), "176-179"},
    {Individual({6}), "180-183"},
};

// The accountant's run starts at 6838, which is cell 039. If the cells before it grow in number,
// this start and the one in kFields have to move along.
constexpr ImportRun kImports[] = {
    {6803, base_info::kShortTaxpayer},
    {6838, base_info::kAccountant},
    {kCorporateNumber, base_info::kCorporateNumber},
};

// Edition 6 has its number in cell 179 and the other editions are given 167. The item behind both
// is kCorporateNumber.
constexpr NumberCell kNumberCells[] = {{!When{6}, "167"}, {{6}, "179"}};

// The lines of 承認を受けている計算方法 need two rows because their fields are not adjacent: item 6815 goes to
// 2203, while 6816 to 6821 go to 2258 to 2263. The ten items of 参考事項, 6828 to 6837, do fill
// adjacent fields, 2225 to 2234.
constexpr PrintRun kFields[] = {
    {.field = 2203, .item = 6815},               // 承認を受けている計算方法
    {.field = 2258, .item = 6816, .count = 6},   // その2行目から
    {.field = 2215, .item = 6822, .count = 3},   // 承認年月日
    {.field = 2175, .item = 6825, .count = 3},   // この届出の適用開始日
    {.field = 2225, .item = 6828, .count = 10},  // 参考事項
    {.field = 2072, .item = 6838, .count = 4},   // 税理士
    {.field = 2601, .item = kNumberBoxes, .count = 13},
};

// The rows overlap, since kAlways takes in editions 4 and 6 as well. The narrower row stands first
// and must stay there for template 2508 to be chosen.
constexpr TemplateChoice kTemplates[] = {{kNumbered, 2508}, {kAlways, 2504}};

// The approval date, 6822 to 6824, and the starting date, 6825 to 6827, are adjacent and share a
// format, so a single run covers both.
constexpr NumberRun kNumbers[] = {{6800, 6802, kTwoPlaces}, {6822, 6827, kTwoPlaces}};

// An individual in edition 6 has cells 180-183 only, none of them for a number, and so no boxes
// are filled.
constexpr NumberBoxes kBoxes[] = {{kNumberBoxes, NumberSource::ByFiler, !Individual({6})}};

// .numberCheck asks in edition 5 too but validates in editions 4 and 6 alone. The cell in .masks,
// 152, must be the one that kGroups shows beside MyNumberKojinButton. The dialog, the item base
// and the three Guid values are this form's own and must not be copied to another form.
constexpr TodokedeFormInfo kInfo = {
    .number = "23",
    .bookIid = Guid("{6709FC46-BBBC-4971-894C-416DDB5A35EF}"),
    .printBookIid = Guid("{CF16D57E-A058-4481-BCF6-FA4F83D21745}"),
    .storeIid = Guid("{7BE703B8-F60D-4464-97B4-734F2DE39DD1}"),
    .itemBase = 6800,
    .formCode = 267,
    .captionId = 4015,
    .selector = {.item = kEdition, .versionQuery = 40, .lists = kEditions346Lists},
    .body = {.dialog = 125,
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
    .personalNumber = {.buttons = "MyNumberKojinButton", .masks = "152", .formLabel = "第23号様式"},
    .print = {.titleId = 616,
              .taxpayerFields = kShortTaxpayerFields,
              .fields = kFields,
              .templates = kTemplates,
              .variants = kNumberHeadingVariants,
              .numbers = kNumbers,
              .boxes = kBoxes,
              .fontFit = kShortFontFitTable52},
};

class CShohiZeiTodokede23Book : public FormBook<kInfo> {};
class CShohiZeiTodokede23PrintBook : public FormPrintBook<kInfo> {};
class CTodokede23PrintHandler : public FormPrintHandler<kInfo> {};
// The using line brings in the constructors of FormPrint. Without it the class would have no
// constructor that takes arguments.
class Todokede23Print : public FormPrint<CTodokede23PrintHandler> {
    using FormPrint::FormPrint;
};
class CShohiZeiTodokede23 : public FormWindow<kInfo, Todokede23Print> {};

}  // namespace

// The template arguments go in the order window, book, print book after kInfo. The classes are in
// an unnamed namespace, so kForm23 is the one name here that other source files can use.
extern constexpr TodokedeForm kForm23 =
    DescribeForm<kInfo, CShohiZeiTodokede23, CShohiZeiTodokede23Book, CShohiZeiTodokede23PrintBook>();
