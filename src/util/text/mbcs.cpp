#include "util/text/mbcs.h"

#include <algorithm>

namespace {

int LengthOf(std::string_view text) { return static_cast<int>(text.size()); }

size_t NextChar(std::string_view text, size_t position) {
    return position + FirstCharMbcs(text.substr(position)).size();
}

// The first place at or after the position where a character starts or the text ends.
size_t BoundaryFrom(std::string_view text, long long position) {
    size_t boundary = 0;
    while (boundary < text.size() && static_cast<long long>(boundary) < position) {
        boundary = NextChar(text, boundary);
    }
    return boundary;
}

bool IsInSet(std::string_view character, std::string_view set) {
    for (size_t at = 0; at < set.size(); at = NextChar(set, at)) {
        if (FirstCharMbcs(set.substr(at)) == character) return true;
    }
    return false;
}

std::string_view Span(std::string_view text, std::string_view set, bool inSet) {
    size_t end = 0;
    while (end < text.size() && IsInSet(FirstCharMbcs(text.substr(end)), set) == inSet) {
        end = NextChar(text, end);
    }
    return text.substr(0, end);
}

}  // namespace

bool IsInsideDbcsChar(std::string_view text, int position) {
    if (position < 0 || text.empty()) return false;
    const size_t judged = std::min(position, LengthOf(text) - 1);
    return BoundaryFrom(text, judged) != judged;
}

std::string MidMbcs(std::string_view text, int first, int count) {
    return LeftMbcs(text.substr(BoundaryFrom(text, first)), count);
}

std::string MidFromMbcs(std::string_view text, int first) {
    return std::string(text.substr(BoundaryFrom(text, first)));
}

std::string LeftMbcs(std::string_view text, int count) {
    return std::string(text.substr(0, BoundaryFrom(text, count)));
}

std::string RightMbcs(std::string_view text, int count) {
    if (count <= 0) return {};
    const int first = std::max(LengthOf(text) - count, 0);
    return std::string(text.substr(IsInsideDbcsChar(text, first) ? first - 1 : first));
}

int InsertMbcs(std::string& text, int position, std::string_view inserted) {
    if (position >= 0) text.insert(BoundaryFrom(text, position), inserted);
    return LengthOf(text);
}

int DeleteMbcs(std::string& text, int first, int count) {
    const size_t start = BoundaryFrom(text, first);
    text.erase(start, count == -1 ? text.npos : BoundaryFrom(std::string_view(text).substr(start), count));
    return LengthOf(text);
}

void PadMbcs(std::string& text, int position, int width, char fill) {
    if (LengthOf(text) < width) InsertMbcs(text, position, std::string(width - LengthOf(text), fill));
}

int FindMbcs(std::string_view text, std::string_view pattern, int start) {
    if (pattern.empty()) return -1;
    for (size_t at = BoundaryFrom(text, start); at < text.size(); at = NextChar(text, at)) {
        if (text.substr(at).starts_with(pattern)) return static_cast<int>(at);
    }
    return -1;
}

int FindCharMbcs(std::string_view text, char wanted, int start) {
    return start < 0 ? -1 : FindMbcs(text, {&wanted, 1}, start);
}

int FindLastCharMbcs(std::string_view text, char wanted) {
    int last = -1;
    for (size_t at = 0; at < text.size(); at = NextChar(text, at)) {
        if (text[at] == wanted) last = static_cast<int>(at);
    }
    return last;
}

const char* FindByteMbcs(const char* text, char wanted) {
    return text + SpanExcludingMbcs(text, {&wanted, 1}).size();
}

std::string_view SpanExcludingMbcs(std::string_view text, std::string_view set) {
    return Span(text, set, /*inSet=*/false);
}

std::string_view SpanIncludingMbcs(std::string_view text, std::string_view set) {
    return Span(text, set, /*inSet=*/true);
}

void TrimLeftSetMbcs(std::string& text, std::string_view set) {
    text.erase(0, SpanIncludingMbcs(text, set).size());
}

void TrimLeftMbcs(std::string& text) {
    TrimLeftSetMbcs(text, kBlanksMbcs);
    if (text.size() == 1 && IsLeadByte(text.front())) text.clear();
}

bool IsBlankMbcs(const char* text) { return text && SpanIncludingMbcs(text, kBlanksMbcs) == text; }

bool IsPrintableMbcs(std::string_view character) {
    constexpr unsigned char kFirstUserDefinedLead = 0xF0, kLastUserDefinedLead = 0xF9;
    constexpr unsigned char kFirstHalfWidthKana = 0xA1, kLastHalfWidthKana = 0xDF;
    if (character.empty()) return false;
    const auto first = static_cast<unsigned char>(character.front());
    if (character.size() == 2) return first < kFirstUserDefinedLead || first > kLastUserDefinedLead;
    return (first >= ' ' && first < '\x7F') || (first >= kFirstHalfWidthKana && first <= kLastHalfWidthKana);
}

std::string_view FindUnprintableMbcs(std::string_view text) {
    for (std::string_view character; !text.empty(); text.remove_prefix(character.size())) {
        character = FirstCharMbcs(text);
        if (!IsPrintableMbcs(character)) return character;
    }
    return {};
}

std::string CutMbcs(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    return std::string(text.substr(0, BoundaryFrom(text, maxBytes) == maxBytes ? maxBytes : maxBytes - 1));
}

void CopyMbcs(std::span<char> target, std::string_view text) {
    if (target.empty()) return;
    const std::string cut = CutMbcs(text, target.size() - 1);
    std::fill(std::ranges::copy(cut, target.begin()).out, target.end(), '\0');
}

std::string ReadFixedText(std::span<const char> source) {
    return std::string(source.begin(), std::ranges::find(source, '\0'));
}
