// Sets a text in a box. Widths follow from the bytes alone, so every device gets the same placement.
#pragma once

#include <string_view>
#include <vector>

#include "host/engine/page/page.h"
#include "host/layout/placement.h"

namespace engine {

// The part of a font's size that lies above the baseline.
inline constexpr double kAscent = 0.87;
// The smallest size that still reads. A text that would need less moves onto more lines where its box has
// room for them; the host's lengths see to it that every value of an item then fits.
inline constexpr double kSmallestSize = 6 * kMmPerPoint;

struct TextStyle {
    double size;
    Face face;
    COLORREF color;
    layout::Align align = layout::Align::Left;
    layout::VerticalAlign verticalAlign = layout::VerticalAlign::Middle;
    double padding = 0;  // at both ends of a line
    bool wrap = false;
    bool vertical = false;
};

std::vector<std::string_view> Characters(std::string_view text);

inline double TextWidth(std::string_view text, double size) { return text.size() * size / 2; }

// Where the runs' characters stand: from the left of the first to the right of the last, and from the top to
// the bottom of the font's size.
layout::Rect ExtentOf(const std::vector<TextRun>& runs);

// A text that is too large for the box is made smaller until all of it fits, and wrapped rather than made
// smaller than the smallest size when the box is high enough.
std::vector<TextRun> SetText(std::string_view text, const layout::Rect& box, const TextStyle& style);

}  // namespace engine
