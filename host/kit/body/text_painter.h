// Draws the text of a cell, smaller where it would not fit.
#pragma once

#include <map>
#include <string_view>

#include "base/handles.h"
#include "host/layout/sheet.h"

namespace kit {

class TextPainter {
public:
    struct Look {
        layout::Align align;
        layout::VerticalAlign verticalAlign;
        bool vertical;
        bool wrap;
    };

    // Takes the typeface of the model, which may be null, and the full height in pixels.
    void SetFont(HFONT model, int height);
    HFONT FullFont() { return Font(height_); }

    void Draw(HDC dc, const RECT& rect, std::wstring_view text, const Look& look);

private:
    void DrawColumns(HDC dc, const RECT& rect, std::wstring_view text, const Look& look);
    HFONT Font(int height);

    LOGFONTW model_{};
    int height_ = 0;
    std::map<int, UniqueFont> fonts_;
};

}  // namespace kit
