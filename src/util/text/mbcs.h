// Cutting, searching and trimming code page 932 texts, where the second byte of a character can look
// like "\" or a letter. Positions and lengths count bytes; no operation splits a character.
#pragma once

#include <span>
#include <string>
#include <string_view>

constexpr bool IsLeadByte(char first) {
    const auto code = static_cast<unsigned char>(first);
    return (code >= 0x81 && code <= 0x9F) || (code >= 0xE0 && code <= 0xFC);
}

constexpr bool IsFullWidthSpace(char lead, char trail) { return lead == '\x81' && trail == '\x40'; }

// A null pointer is the empty text.
constexpr std::string_view TextOrEmpty(const char* text) { return text ? text : ""; }

// The first character: two bytes, one, or none of an empty text.
constexpr std::string_view FirstCharMbcs(std::string_view text) {
    return text.substr(0, !text.empty() && IsLeadByte(text.front()) ? 2 : 1);
}

// Whether a printed page has a form for the character. Control characters have none, nor have the
// user-defined characters and the single bytes that stand for private-use characters.
bool IsPrintableMbcs(std::string_view character);
// The first character that is not printable, or the empty text.
std::string_view FindUnprintableMbcs(std::string_view text);

// Whether the byte is the second of a character. At or past the end, the last byte is judged.
bool IsInsideDbcsChar(std::string_view text, int position);

// A start inside a character moves forward, and a count that ends inside one grows to take all of it.
std::string MidMbcs(std::string_view text, int first, int count);
std::string MidFromMbcs(std::string_view text, int first);
std::string LeftMbcs(std::string_view text, int count);
std::string RightMbcs(std::string_view text, int count);

// Both answer the new length. A count of -1 deletes to the end.
int InsertMbcs(std::string& text, int position, std::string_view inserted);
int DeleteMbcs(std::string& text, int first, int count = -1);
// Inserts as many fill characters as make the text that wide.
void PadMbcs(std::string& text, int position, int width, char fill);

// The position of a match that starts a character, or -1.
int FindMbcs(std::string_view text, std::string_view pattern, int start = 0);
int FindCharMbcs(std::string_view text, char wanted, int start = 0);
int FindLastCharMbcs(std::string_view text, char wanted);
// The first single-byte character that matches, or the terminating zero.
const char* FindByteMbcs(const char* text, char wanted);

// The leading characters that are not in the set, and those that are.
std::string_view SpanExcludingMbcs(std::string_view text, std::string_view set);
std::string_view SpanIncludingMbcs(std::string_view text, std::string_view set);

// Single-byte white space and the full-width space.
inline constexpr std::string_view kBlanksMbcs = " \t\n\v\f\r\x81\x40";

void TrimLeftSetMbcs(std::string& text, std::string_view set);
void TrimLeftMbcs(std::string& text);
// True for the empty text, false for null.
bool IsBlankMbcs(const char* text);

// As much of the text as fits in maxBytes.
std::string CutMbcs(std::string_view text, size_t maxBytes);

// Fills a fixed array with as much of the text as fits before a terminating zero; the rest is zeroed.
void CopyMbcs(std::span<char> target, std::string_view text);
// The text of a fixed array, which need not be terminated.
std::string ReadFixedText(std::span<const char> source);
