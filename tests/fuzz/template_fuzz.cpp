// Any row of a print-setting template gives settings that the store and the engine can trust.
#include <cmath>

#include "print/settings/template_row.h"
#include "tests/fuzz/fuzz.h"
#include "util/text/csv_record.h"

namespace {

void CheckText(std::span<const char> field, bool wholeLine) {
    REQUIRE(field.back() == '\0');
    if (wholeLine) REQUIRE(IsWhole(field.data()));
}

}  // namespace

FUZZ_TARGET(input) {
    const std::string line = input.ConsumeRemainingBytesAsString();
    ICSVManager row;
    if (row.Split(line, {CsvSeparator::Comma, CsvQuote::None}) == 0) return;
    const PrintSettings settings = SettingsFromTemplateRow(row.Fields());
    const PrintLayoutBlock& layout = settings.layout;

    const bool plain = line.find('\0') == line.npos;
    const std::span<const char> texts[] = {
        settings.definitionName, layout.formatKey,        layout.reportTitle,       layout.paperText,
        layout.bundleName,       layout.formKind,         layout.reservedBefore[0], layout.reservedBefore[1],
        layout.paperLock,        layout.reservedAfter[0], layout.reservedAfter[1]};
    for (const auto field : texts) CheckText(field, plain && IsWhole(line));
    for (const double number : {layout.baseHorizontalMargin, layout.baseVerticalMargin, layout.scalePercent})
        REQUIRE(!std::isnan(number));

    // The key that was kept, cut or not, must find its row again.
    const std::string& title = row.Fields().front();
    REQUIRE(title.starts_with(layout.formatKey));
    if (plain)
        REQUIRE(IsTemplateRowOf(row.Fields(), layout.formatKey) == IsTemplateRowOf(row.Fields(), title));
}
