/*
 * Turns the first unprintable character of a text into a message, which names tabs and line breaks
 * in words and other characters by their code.
 */
#include "host/common/printable_text.h"

#include "base/bstr.h"
#include "util/text/format.h"
#include "util/text/mbcs.h"

namespace {

// Code page 932 maps its user-defined characters into this range, starting with the bytes F0 40 at
// U+E000.
constexpr wchar_t kFirstPrivateUse = L'\uE000', kLastPrivateUse = L'\uF8FF';

}  // namespace

std::string PrintRefusal(std::string_view text) {
    const std::string_view character = FindUnprintableMbcs(text);
    if (character.empty()) return {};
    if (character == "\t") return "タブは入力できません。";
    if (character == "\r" || character == "\n") return "改行は入力できません。";
    // The character itself would show as a box, or not at all.
    const wchar_t code = ToWide(character).c_str()[0];
    const bool userDefined = code >= kFirstPrivateUse && code <= kLastPrivateUse;
    return Format("%s（U+%04X）は印刷できません。ほかの文字で入力してください。",
                  userDefined ? "外字" : "制御文字", static_cast<unsigned>(code));
}
