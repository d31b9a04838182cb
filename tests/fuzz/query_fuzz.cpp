// Any command text: its parts make up the text again, and its pairs survive being written out.
#include "tests/fuzz/fuzz.h"
#include "util/text/command_text.h"

FUZZ_TARGET(input) {
    const std::string text = input.ConsumeRemainingBytesAsString();
    const auto parts = SplitCommandText(text);
    if (parts) {
        const std::string head = parts->progId + '\\' + parts->command;
        REQUIRE(text == head + '?' + parts->query || (text == head && parts->query.empty()));
        REQUIRE(IsWhole(parts->progId));
        REQUIRE(parts->query.empty() || IsWhole(parts->command));
    }

    const QueryPairs pairs = parts ? parts->pairs : SplitQuery(text);
    if (!IsWhole(text)) return;
    std::string written;
    for (const auto& [key, value] : pairs) {
        REQUIRE(IsWhole(key) && IsWhole(value));
        written += key + "=\"" + value + "\"&";
    }
    REQUIRE(SplitQuery(written) == pairs);
}
