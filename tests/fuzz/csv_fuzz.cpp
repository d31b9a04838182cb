// Any line in any dialect: no field ends inside a character, and joining loses nothing.
#include "tests/fuzz/fuzz.h"
#include "util/text/csv_record.h"

FUZZ_TARGET(input) {
    // Values in braces are evaluated from left to right, so the same input always gives the same
    // dialect.
    const CsvDialect dialect{input.ConsumeIntegral<uint8_t>(),
                             input.PickValueInArray({CsvQuote::Double, CsvQuote::Single, CsvQuote::None}),
                             input.PickValueInArray({CsvRuns::Separate, CsvRuns::Merge})};
    const std::string line = input.ConsumeRemainingBytesAsString();

    ICSVManager record;
    const int count = record.Split(line, dialect);
    // Only an empty line has no fields, and the index just past the last field yields nothing.
    REQUIRE(count == std::ssize(record.Fields()) && (count == 0) == line.empty());
    REQUIRE(!record.GetField(count));
    const auto joined = record.Join();
    // A line ending in half a character is split and joined, but the checks below are not asked of
    // it.
    if (!IsWhole(line)) return;

    REQUIRE(std::ranges::all_of(record.Fields(), IsWhole));
    if (!joined) return;
    if (dialect.quote == CsvQuote::None && dialect.runs == CsvRuns::Separate)
        REQUIRE(joined->size() == line.size());
    ICSVManager again;
    again.Split(*joined, dialect);
    REQUIRE(again.Fields() == record.Fields());
}
