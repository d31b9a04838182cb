// The Shift-JIS helpers with any text, position and count, against a table of the text's characters.
#include "tests/fuzz/fuzz.h"
#include "util/text/format.h"
#include "util/text/mbcs.h"

namespace {

// The first boundary at or after the position.
size_t Forward(const std::string& text, long long position) {
    const auto boundaries = Boundaries(text);
    // A negative position becomes 0 before the cast, which would otherwise make it huge. In a
    // two-byte character followed by a single byte, position 1 moves on to 2.
    const auto found = std::ranges::lower_bound(boundaries, static_cast<size_t>(std::max(position, 0LL)));
    return found == boundaries.end() ? text.size() : std::min(*found, text.size());
}

// The last boundary at or before the position.
size_t Backward(const std::string& text, long long position) {
    if (position >= std::ssize(text)) return text.size();
    const auto boundaries = Boundaries(text);
    // The entry before the first boundary past the position is the one wanted. The step back needs
    // a boundary at 0, even for an empty text with a negative position.
    return std::ranges::upper_bound(boundaries, static_cast<size_t>(std::max(position, 0LL)))[-1];
}

void CheckCuts(const std::string& text, int first, int count) {
    const std::string rest = text.substr(Forward(text, first));
    REQUIRE(MidFromMbcs(text, first) == rest);
    // The left part keeps a character that the position splits, so the two parts always join up to
    // the text again.
    REQUIRE(LeftMbcs(text, first) + rest == text);
    REQUIRE(MidMbcs(text, first, count) == rest.substr(0, Forward(rest, count)));
    // Here the start moves back instead, so a split character is kept whole. A negative count puts
    // the start past the end and gives nothing.
    REQUIRE(RightMbcs(text, count) == text.substr(Backward(text, std::ssize(text) - count)));
    if (count < 0) return;

    REQUIRE(CutMbcs(text, count) == text.substr(0, Backward(text, count)));
    // The cast keeps the field within 255 bytes: a count of 256 gives an empty field, 257 one
    // byte. The filling shows whether the copy clears what it does not use.
    std::vector<char> field(static_cast<uint8_t>(count), 'x');
    CopyMbcs(field, text);
    if (field.empty()) return;
    // One byte is kept for the terminator, so a four-byte field takes one full-width character and
    // two zeros. For an empty field the subtraction would wrap, hence the return above.
    std::string expected = text.substr(0, Backward(text, field.size() - 1));
    expected.resize(field.size());
    REQUIRE(std::ranges::equal(field, expected));
    REQUIRE(ReadFixedText(field) == expected.c_str());
}

void CheckEdits(const std::string& text, const std::string& other, int first, int count) {
    const std::string head = text.substr(0, Forward(text, first)), rest = text.substr(head.size());
    std::string edited = text;
    REQUIRE(InsertMbcs(edited, first, other) == std::ssize(first < 0 ? text : text + other));
    REQUIRE(edited == (first < 0 ? text : head + other + rest));

    edited = text;
    DeleteMbcs(edited, first, count);
    // A count of -1 deletes to the end; any other negative count deletes nothing, since Forward
    // takes it as 0.
    REQUIRE(edited == head + (count == -1 ? "" : rest.substr(Forward(rest, count))));

    edited = text;
    TrimLeftMbcs(edited);
    REQUIRE(text.ends_with(edited) &&
            (edited.empty() || IsWhole(text.substr(0, text.size() - edited.size()))));
    // The blank check sees the text only up to its first zero byte, so a text that holds one
    // proves nothing here.
    if (IsBlankMbcs(text.c_str()) && text.find('\0') == text.npos) REQUIRE(edited.empty());

    if (IsWhole(text) && IsWhole(other)) REQUIRE(IsWhole(Substitute(text, {other, other})));
}

void CheckSearches(const std::string& text, const std::string& pattern, int start) {
    if (start >= 0 && start < std::ssize(text))
        REQUIRE(IsInsideDbcsChar(text, start) == (Forward(text, start) != static_cast<size_t>(start)));

    // For an empty pattern this is the zero byte, which std::string guarantees to be readable.
    const char wanted = pattern[0];
    int match = -1, lastChar = -1;
    // Only character starts are tried: the second byte of a Shift-JIS character may equal a
    // backslash or a letter and must not match. An empty pattern finds nothing, and a negative
    // start searches from the beginning.
    for (const int at : Boundaries(text)) {
        if (at >= std::ssize(text)) break;
        if (text[at] == wanted) lastChar = at;
        if (match < 0 && at >= start && !pattern.empty() && text.compare(at, pattern.size(), pattern) == 0)
            match = at;
    }
    REQUIRE(FindMbcs(text, pattern, start) == match);
    REQUIRE(FindLastCharMbcs(text, wanted) == lastChar);

    const char* found = FindByteMbcs(text.c_str(), wanted);
    REQUIRE(*found == '\0' || (*found == wanted && IsWhole({text.c_str(), found})));

    const auto inside = SpanIncludingMbcs(text, pattern), outside = SpanExcludingMbcs(text, pattern);
    // The first character is either in the set or not, so exactly one of the two spans is empty.
    REQUIRE(text.empty() || inside.empty() != outside.empty());
    for (const auto span : {inside, outside}) REQUIRE(Forward(text, span.size()) == span.size());
}

// Mostly near the text, where the cases are, but now and then anything at all.
int TakeNumber(FuzzedDataProvider& input) {
    return input.ConsumeBool() ? input.ConsumeIntegral<int>() : input.ConsumeIntegral<int8_t>();
}

}  // namespace

FUZZ_TARGET(input) {
    constexpr size_t kLongestOther = 8;
    const int first = TakeNumber(input);
    const int count = TakeNumber(input);
    const std::string other =
        input.ConsumeBytesAsString(input.ConsumeIntegralInRange<size_t>(0, kLongestOther));
    // This takes all that is left, so the numbers and the other text have to be drawn first.
    const std::string text = input.ConsumeRemainingBytesAsString();
    CheckCuts(text, first, count);
    CheckEdits(text, other, first, count);
    CheckSearches(text, other, first);
}
