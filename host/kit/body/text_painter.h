// Draws the text of a cell, smaller where it would not fit.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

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

    // Selected is the font that the DC holds, which the painter leaves selected; the caller restores the
    // DC's own.
    void Draw(HDC dc, const RECT& rect, std::wstring_view text, const Look& look, HFONT& selected);

    // The line in which an editor shows the text so that it stands where Draw puts it, and its font, of
    // the size that Draw gives the text. A text that is being typed is not kept for Draw, which would
    // otherwise keep every stage of it.
    struct Line {
        HFONT font;
        RECT rect;  // as high as the font's cells
    };
    Line LineOf(HDC dc, const RECT& rect, std::wstring_view text, const Look& look, bool typed = false);

private:
    // Where a text goes in a box of a given size; finding it measures the text in several sizes.
    struct Placement {
        struct Line {
            size_t start, length;
            POINT at;
            int extra;  // between the characters of a spread line
        };
        int height = 0;
        std::vector<Line> lines;
    };
    using PlacementKey =
        std::tuple<std::wstring, LONG, LONG, layout::Align, layout::VerticalAlign, bool, bool>;

    void DrawColumns(HDC dc, const RECT& rect, std::wstring_view text, const Look& look, HFONT& selected);
    const Placement& Place(HDC dc, SIZE box, std::wstring_view text, const Look& look);
    // At no more than the largest size.
    Placement Arrange(HDC dc, SIZE box, std::wstring_view text, const Look& look, int largest);
    int TypedHeight(HDC dc, SIZE box, std::wstring_view text, const Look& look);
    HFONT Font(int height);
    int SmallestUnwrapped() const;

    LOGFONTW model_{};
    int height_ = 0;
    std::map<int, UniqueFont> fonts_;
    // A body is painted again and again with the same texts in the same boxes.
    std::map<PlacementKey, Placement> placements_;
    // The text last typed, and the size found for it.
    using TypedKey = std::tuple<LONG, LONG, layout::Align, layout::VerticalAlign, bool, bool>;
    struct Typed {
        std::wstring text;
        TypedKey key;
        int height = 0;
    } typed_;
};

}  // namespace kit
