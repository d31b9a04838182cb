// 第3-(1)号様式 消費税課税事業者届出書
#include "base/module.h"
#include "family/host_services.h"
#include "forms/common/form_classes.h"
#include "forms/common/form_tables.h"
#include "forms/status/form_3/captions.h"
#include "util/system/resource_module.h"

namespace {

// Describes form 3, which goes by two names: an old one, and one for the base period that came in
// 2012. The tables work as constant data for the shared templates, but store, form code, caption
// and title can't be fixed in kInfo, so the book and window classes override them. The book
// decides by the date of the tax data, the window mainly by the edition it shows. kForm3 then
// offers the whole to the rest of the program.
constexpr int kBirthEra = 4442;
constexpr int kReason = 4457;
constexpr int kEdition = 4462;
constexpr int kCorporateNumber = 4463;
// Four era marks fill 14464 to 14467 and four reason marks 14468 to 14471, which is why the number
// boxes begin at 14472.
constexpr int kEraMarks = 14464;
constexpr int kReasonMarks = 14468;
constexpr int kNumberBoxes = 14472;

constexpr CellRun kCells[] = {{"001-062", 4400}, {"195", kCorporateNumber}};
constexpr CellGroup kGroups[] = {{Individual({4}), "185-191"}, {Corporation({4}), "192-196"}};
constexpr ListItem kListItems[] = {{kBirthEra, CodeList::Era}, {kReason, CodeList::TaxableReason}};
constexpr ImportRun kImports[] = {{4403, base_info::kLongTaxpayer},
                                  {4458, base_info::kAccountant},
                                  {kCorporateNumber, base_info::kCorporateNumber}};
constexpr NumberCell kNumberCells[] = {{kAlways, "195"}};

// 参考事項 takes two runs since its fields aren't consecutive: item 4447 goes to 2071, and 4448 and
// 4449 go to 2267 and 2268. A single run of three would spill into 2072 and 2073, which belong to
// the tax accountant.
constexpr PrintRun kFields[] = {
    {.field = 2037, .item = 4430, .count = 12},  // 適用開始課税期間, 基準期間
    {.field = 2054, .item = kEraMarks, .count = 4},
    {.field = 2051, .item = 4443, .count = 3},  // 生年月日又は設立年月日
    {.field = 2063, .item = 4446},              // 事業内容
    {.field = 2071, .item = 4447},              // 参考事項
    {.field = 2267, .item = 4448, .count = 2},  // その続き
    {.field = 2049, .item = 4450, .count = 2},  // 総売上高, 課税売上高
    {.field = 2058, .item = 4452, .count = 5},  // 事業年度, 資本金
    {.field = 2064, .item = kReasonMarks, .count = 4},
    {.field = 2072, .item = 4458, .count = 4},  // 税理士
    {.field = 2601, .item = kNumberBoxes, .count = 13},
};
// Editions 1 and 2 share a template here. The kAlways entry must stay last, or it would hide the
// ones after it.
constexpr TemplateChoice kTemplates[] = {{{1, 2}, 2504}, {{4}, 2508}, {kAlways, 2506}};
constexpr NumberRun kNumbers[] = {{4400, 4402, kTwoPlaces}, {4430, 4441, kTwoPlaces},
                                  {4443, 4445, kTwoPlaces}, {4450, 4451, kAmount},
                                  {4452, 4455, kTwoPlaces}, {4456, 4456, kAmount}};
constexpr ChoiceMarks kMarks[] = {{kEraMarks, 4, kBirthEra, 0}, {kReasonMarks, 4, kReason, 1}};
constexpr int kJoinedItems[] = {4425};
constexpr NumberBoxes kBoxes[] = {
    {.pseudoItem = kNumberBoxes, .source = NumberSource::ByFiler, .blankOnFailure = true}};

// The form code 0 is a placeholder that the window never reports, because FormCode() returns 252
// or 253 instead. The caption 4003 and the title 603 given here are the old ones; the overrides
// below replace them for newer editions.
constexpr TodokedeFormInfo kInfo = {
    .number = "3",
    .bookIid = Guid("{57E0DEF2-501C-445D-8A57-6C547C1246EF}"),
    .printBookIid = Guid("{DD7F770D-9940-43A1-A3F4-27131652EE29}"),
    .storeIid = Guid("{BEE3379D-32E5-4A4F-A23C-CEFE309BF064}"),
    .itemBase = 4400,
    .formCode = 0,
    .captionId = 4003,
    .selector = {.item = kEdition, .versionQuery = 10, .lists = kEditions34Or21Lists},
    .body = {.dialog = 113,
             .cells = kCells,
             .groups = kGroups,
             .sharedCaptions = kFullTaxpayerCaptions101,
             .captions = kCaptions,
             .sharedValueCaptions = kFullTaxpayerValueCaptions101,
             .valueCaptions = kValueCaptions,
             .listItems = kListItems},
    .imports = kImports,
    .numberCheck = {.item = kCorporateNumber, .asked = {4}, .validated = {4}, .cells = kNumberCells},
    .personalNumber = {.buttons = "188", .masks = "189", .formLabel = "第3-(1)号様式"},
    .print = {.titleId = 603,
              .taxpayerFields = kLongTaxpayerFields,
              .fields = kFields,
              .templates = kTemplates,
              .numbers = kNumbers,
              .marks = kMarks,
              .joinedItems = kJoinedItems,
              .boxes = kBoxes,
              .fontFit = kTaxpayerFontFitTable},
};

// Since 2012 the form is called 基準期間用, to tell it from form 3_2.
constexpr int kOldFormCode = 252;
constexpr int kBasePeriodFormCode = 253;
constexpr int kBasePeriodCaption = 4018;
constexpr int kBasePeriodTitle = 620;
// Identifies the store for data from before 2012. The newer one is kInfo.storeIid, so data of
// either age is looked up under its own identifier.
constexpr IID kOldStoreIid = Guid("{F86FCF49-BFE2-46C2-8FCC-D11CA3A33D62}");

// Depends on the date of the tax data, not on the edition chosen in a window, so it can be asked
// when no window exists.
bool HasDataSince2012() { return IsOnOrAfter2012(GetTaxDataDate()); }

// The date is tested at each call instead of being remembered, so the answer follows the tax data
// that is current at that moment.
class CShohiZeiTodokede3Book : public FormBook<kInfo> {
    IID StoreIid() const override { return HasDataSince2012() ? kInfo.storeIid : kOldStoreIid; }
};
class CShohiZeiTodokede3PrintBook : public FormPrintBook<kInfo> {};
class CTodokede3PrintHandler : public FormPrintHandler<kInfo> {};
class Todokede3Print : public FormPrint<CTodokede3PrintHandler> {
    using FormPrint::FormPrint;
};

// The caption and the title are those of the edition that the window opens with.
class CShohiZeiTodokede3 : public FormWindow<kInfo, Todokede3Print> {
    // The base class goes first, so that its own setup can't overwrite the label text set here.
    // Old editions return early and keep the title from the shared setup; the others get the text
    // of resource 620.
    void InitControls() override {
        FormWindow::InitControls();
        if (IsOldEdition()) return;
        SetLabelText(LabelName(kInfo), Variant(LoadModuleString(ModuleInstance(), kBasePeriodTitle)));
    }

    int FormCode() const override { return IsOldEdition() ? kOldFormCode : kBasePeriodFormCode; }
    int CaptionId() const override { return IsOldEdition() ? kInfo.captionId : kBasePeriodCaption; }
    // Goes by the data date and leaves Edition() alone, unlike CaptionId(). Data from 2012 on
    // gives 4018, older data 4003.
    int OpenErrorCaptionId() const override {
        return HasDataSince2012() ? kBasePeriodCaption : kInfo.captionId;
    }
    int DocumentNameId() const override { return IsOldEdition() ? kInfo.print.titleId : kBasePeriodTitle; }

    // Names the two old editions, so any other value, 3 and 4 included, gets the base period code,
    // caption and title. A new edition needs no change here unless it should count as old.
    bool IsOldEdition() const { return Edition() == 1 || Edition() == 2; }
};

}  // namespace

extern constexpr TodokedeForm kForm3 =
    DescribeForm<kInfo, CShohiZeiTodokede3, CShohiZeiTodokede3Book, CShohiZeiTodokede3PrintBook>();
