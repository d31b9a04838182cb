// A page as it was laid out: the one list that the preview, the printer and the PDF writer all draw.
// Lengths are in mm, from the top left corner.
#pragma once

#include <string>
#include <vector>

#include "base/win32.h"

namespace engine {

inline constexpr double kMmPerInch = 25.4;
inline constexpr double kMmPerPoint = kMmPerInch / 72;

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Extent {
    double width = 0;
    double height = 0;
};

// A horizontal or vertical line, from its left or top end. It reaches half its thickness beyond both.
struct Rule {
    Point from;
    Point to;
    double thickness;
    COLORREF color;
};

// A black ellipse around a chosen word.
struct Ring {
    Point center;
    Extent radii;
    double thickness;
};

enum class Face { Mincho, Gothic };

// A half-width character advances by half the size and a full-width one by all of it, whatever font
// draws it. The text holds no half-width blank.
struct TextRun {
    Point baseline;
    double size;
    double spacing;  // added after each character
    Face face;
    COLORREF color;
    std::string text;
};

struct Page {
    Extent size;
    std::vector<Rule> rules;
    std::vector<Ring> rings;
    std::vector<TextRun> runs;
};

}  // namespace engine
