// Paints a part of a form body: grounds, texts, buttons, check boxes and rules.
#pragma once

#include "host/kit/body/body_colors.h"
#include "host/kit/body/body_grid.h"
#include "host/kit/body/text_painter.h"

namespace kit {

// Between a cell's text and its left and right edges, in pixels at 100 percent.
inline constexpr int kCellPadding = 5;

// Where the text that a placed cell shows goes, and how it stands there. The cell is null for fixed text.
struct TextArea {
    RECT rect;
    TextPainter::Look look;
};
TextArea TextAreaOf(const BodyGrid& grid, const layout::PlacedCell& placed, const BodyCell* cell,
                    const Markup& shown);

// The area is drawn aside and copied in one piece, so nothing flickers.
void PaintBody(HDC dc, const RECT& area, const BodyGrid& grid, const BodyColors& colors, TextPainter& text,
               int focusedCell);

}  // namespace kit
