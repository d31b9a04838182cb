/*
 * Takes the arguments of a step off the front of its line, so the order of the calls is the order
 * of the arguments. Text that code page 932 cannot hold is refused, except in paths, which stay
 * wide.
 */
#include "host/app/replay/step_words.h"

#include <cstdlib>
#include <utility>

#include "base/win32.h"
#include "host/common/host_files.h"

namespace app {
namespace {

std::string Japanese(std::wstring_view text) {
    const auto narrow = ToJapaneseExactly(text);
    if (!narrow) throw StepError("a character is not in code page 932");
    return *narrow;
}

}  // namespace

std::string StepWords::Word() {
    const std::wstring word = rest_.substr(0, rest_.find(L' '));
    if (word.empty()) throw StepError("an argument is missing");
    // Also removes the space after the word; after the last word, erase stops at the end.
    rest_.erase(0, word.size() + 1);
    return Japanese(word);
}

int StepWords::Number() {
    const std::string word = Word();
    char* end = nullptr;
    const long number = std::strtol(word.c_str(), &end, word.starts_with("0x") ? 16 : 10);
    // Anything left after the digits is refused: "12x" fails, "0x1F" gives 31.
    if (*end) throw StepError("a number is expected");
    return number;
}

std::string StepWords::Rest() { return Japanese(RestAsTyped()); }

std::wstring StepWords::RestAsTyped() { return std::exchange(rest_, {}); }

std::wstring StepWords::Path() {
    wchar_t full[MAX_PATH];
    const DWORD length = GetFullPathNameW(RestAsTyped().c_str(), MAX_PATH, full, /*lpFilePart=*/nullptr);
    // For a path too long, the result is the size needed.
    if (length == 0 || length >= MAX_PATH) throw StepError("a file name is expected");
    return full;
}

}  // namespace app
