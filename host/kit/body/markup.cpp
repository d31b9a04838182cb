/*
 * Takes a caption apart into plain text and style settings. ParseMarkup walks from one pair of
 * dollar signs to the next, collects the text outside them and hands each tag to ApplyTag, which
 * writes the setting into the Markup. Tags apply to the whole caption wherever they stand, and a
 * later one replaces an earlier one for the same setting.
 */
#include "host/kit/body/markup.h"

#include <cwchar>
#include <utility>

namespace kit {
namespace {

// The text before the mark and the text after it.
std::pair<std::wstring_view, std::wstring_view> SplitAt(std::wstring_view text, wchar_t mark) {
    const size_t at = text.find(mark);
    if (at == std::wstring_view::npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + 1)};
}

std::optional<COLORREF> ReadColor(std::wstring_view rrggbb) {
    // The check comes first because wcstoul would also take blanks, a sign or a 0x prefix.
    if (rrggbb.size() != 6 || rrggbb.find_first_not_of(L"0123456789abcdefABCDEF") != std::wstring_view::npos)
        return std::nullopt;
    const unsigned long value = std::wcstoul(std::wstring(rrggbb).c_str(), nullptr, /*base=*/16);
    // A COLORREF has red in its lowest byte: ffeecc gives red 255, green 238 and blue 204.
    return RGB(value >> 16, value >> 8 & 0xFF, value & 0xFF);
}

RuleTags* FindSide(Markup& markup, std::wstring_view side) {
    if (side == L"left") return &markup.rules.left;
    if (side == L"top") return &markup.rules.top;
    if (side == L"right") return &markup.rules.right;
    return side == L"bottom" ? &markup.rules.bottom : nullptr;
}

void ApplyTag(std::wstring_view tag, Markup& markup) {
    using enum layout::Align;
    using enum layout::VerticalAlign;
    // For "linestyle:left=none", name is "linestyle", side is "left" and setting is "none". An
    // unknown side leaves rule null, and the line tags are then skipped.
    const auto [name, argument] = SplitAt(tag, L':');
    const auto [side, setting] = SplitAt(argument, L'=');
    RuleTags* rule = FindSide(markup, side);
    if (name == L"hpos") {
        markup.align = argument == L"center" ? Center : argument == L"right" ? Right : Left;
    } else if (name == L"vpos") {
        markup.verticalAlign = argument == L"top" ? Top : argument == L"bottom" ? Bottom : Middle;
    } else if (name == L"verttext") {
        markup.vertical = true;
    } else if (name == L"backcolor") {
        // An unreadable colour clears one set by an earlier tag.
        markup.backColor = ReadColor(argument);
    } else if (name == L"textcolor" && argument != L"resume") {
        markup.textColor = ReadColor(argument);
    } else if (name == L"linecolor" && rule) {
        rule->color = ReadColor(setting);
    } else if (name == L"linestyle" && rule) {
        using enum RuleTags::Style;
        rule->style = setting == L"none" ? None : setting == L"soliddouble" ? Double : Single;
    }
}

}  // namespace

Markup ParseMarkup(std::wstring_view rest) {
    Markup markup;
    for (;;) {
        const auto [text, tagged] = SplitAt(rest, L'$');
        // Without a second dollar sign the rest is text, so "a$b" stays "a$b".
        if (tagged.find(L'$') == std::wstring_view::npos) break;
        markup.text += text;
        const auto [tag, after] = SplitAt(tagged, L'$');
        ApplyTag(tag, markup);
        rest = after;
    }
    markup.text += rest;
    return markup;
}

}  // namespace kit
