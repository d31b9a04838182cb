// 第5号様式 消費税の納税義務者でなくなった旨の届出書
#include "forms/common/form_classes.h"
#include "forms/status/form_5/captions.h"

namespace {

constexpr int kEdition = 4845;
constexpr int kCorporateNumber = 4846;
constexpr int kNumberBoxes = 14848;

constexpr When kNumbered = {4, 5};

constexpr SelectorList kLists[] = {
    {5, CodeList::Editions45}, {6, CodeList::Editions345}, {kAnyOtherCase, CodeList::Editions34}};

constexpr CellRun kCells[] = {
    {"001-045", 4800},
    {"181", 4803},      // 税務署, for a corporation
    {"182", 4803},      // and for an individual
    {"177 178", 4813},  // 氏名又は名称及び代表者氏名
    {"172", kCorporateNumber},
};

constexpr CellGroup kGroups[] = {
    {!When{1, 2, 5}, "158"},  // the note on the specified period
    {{5}, "191"},             // the same, and one on costly assets
    {!kNumbered, "004 014 015 106 118 173 174"},
    {kNumbered, "175-178"},
    {Corporation(kNumbered), "170 172 179 181 183"},
    {Individual(kNumbered), "171 180 182 184-186"},
};

// With no note between them, the ends of the two rows run together.
constexpr int kBlank = 10506;
constexpr CaptionChange kCaptionChanges[] = {
    {{1, 2}, {"160", kBlank, look::kRowEnd.Bottom(color::kFace)}},
    {{1, 2}, {"159", kBlank, look::kRowEnd.Top(color::kFace)}},
};

constexpr ImportRun kImports[] = {{4803, base_info::kShortTaxpayer},
                                  {4841, base_info::kAccountant},
                                  {kCorporateNumber, base_info::kCorporateNumber}};
constexpr NumberCell kNumberCells[] = {{kAlways, "172"}};

constexpr PrintRun kFields[] = {
    {.field = 2037, .item = 4815, .count = 12},  // ①, ②
    {.field = 2076, .item = 4827},               // ③
    {.field = 2113, .item = 4828, .count = 3},   // 納税義務者となった日
    {.field = 2225, .item = 4831, .count = 10},  // 参考事項
    {.field = 2072, .item = 4841, .count = 4},   // 税理士
    {.field = 2601, .item = kNumberBoxes, .count = 13},
};
constexpr TemplateChoice kTemplates[] = {{{1, 2}, 2504}, {{4}, 2508}, {{5}, 2509}, {kAlways, 2506}};
constexpr NumberRun kNumbers[] = {
    {4800, 4802, kTwoPlaces}, {4815, 4826, kTwoPlaces}, {4827, 4827, kAmount}, {4828, 4830, kTwoPlaces}};
constexpr NumberBoxes kBoxes[] = {{kNumberBoxes, NumberSource::ByFiler}};

constexpr TodokedeFormInfo kInfo = {
    .number = "5",
    .bookIid = Guid("{C26D42D7-789C-431C-8583-18D36032CB59}"),
    .printBookIid = Guid("{6BDAE7C6-253E-44A9-AC37-771C60157C0E}"),
    .storeIid = Guid("{9F5CAEFE-BE5E-49D7-9DB7-77CFCC964B11}"),
    .itemBase = 4800,
    .formCode = 256,
    .captionId = 4005,
    .selector = {.item = kEdition, .versionQuery = 26, .lists = kLists},
    .body = {.dialog = 115,
             .cells = kCells,
             .groups = kGroups,
             .sharedCaptions = kOfficeFirstCaptions,
             .captions = kCaptions,
             .captionChanges = kCaptionChanges,
             .sharedValueCaptions = kOfficeFirstValueCaptions,
             .valueCaptions = kValueCaptions},
    .imports = kImports,
    .numberCheck = {.item = kCorporateNumber,
                    .asked = kNumbered,
                    .validated = kNumbered,
                    .asEdition = 4,
                    .cells = kNumberCells},
    .personalNumber = {.buttons = "186", .masks = "185", .formLabel = "第5号様式"},
    .print = {.titleId = 606,
              .taxpayerFields = kShortTaxpayerFields,
              .fields = kFields,
              .templates = kTemplates,
              .numbers = kNumbers,
              .boxes = kBoxes,
              .fontFit = kShortFontFitTable},
};

class CShohiZeiTodokede5Book : public FormBook<kInfo> {};
class CShohiZeiTodokede5PrintBook : public FormPrintBook<kInfo> {};
class CTodokede5PrintHandler : public FormPrintHandler<kInfo> {};
class Todokede5Print : public FormPrint<CTodokede5PrintHandler> {
    using FormPrint::FormPrint;
};
class CShohiZeiTodokede5 : public FormWindow<kInfo, Todokede5Print> {};

}  // namespace

extern constexpr TodokedeForm kForm5 =
    DescribeForm<kInfo, CShohiZeiTodokede5, CShohiZeiTodokede5Book, CShohiZeiTodokede5PrintBook>();
