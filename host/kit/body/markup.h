// A caption with style and colour tags between dollar signs, such as "$hpos:left$$backcolor:ffeecc$提出日".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/win32.h"
#include "host/layout/sheet.h"

namespace kit {

struct RuleTags {
    enum class Style { Single, Double, None };
    Style style = Style::Single;
    std::optional<COLORREF> color;
};

struct Markup {
    std::wstring text;
    std::optional<layout::Align> align;
    std::optional<layout::VerticalAlign> verticalAlign;
    bool vertical = false;
    std::optional<COLORREF> backColor;
    std::optional<COLORREF> textColor;
    layout::Sides<RuleTags> rules;
};

// Unknown tags are dropped; a dollar sign without a partner is text.
Markup ParseMarkup(std::wstring_view markup);

}  // namespace kit
