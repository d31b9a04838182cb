/*
 * Sets a text into a box as runs with a size and a baseline. SetText splits it at newlines and
 * passes the lines to SetAcross or SetDown, which shrink the size until they fit, then place them;
 * AddLine makes the runs. Lines are views into the caller's text until AddLine copies the
 * characters. ExtentOf goes the other way, from runs to the rectangle they take up.
 */
#include "host/engine/page/text_setting.h"

#include <algorithm>
#include <cfloat>
#include <optional>
#include <tuple>
#include <utility>

#include "util/text/mbcs.h"

namespace engine {
namespace {

using layout::Align;
using layout::VerticalAlign;
using Lines = std::vector<std::string_view>;

// In parts of the font's size.
constexpr double kLeading = 0.3;
// Keeps a text off the rules above and below it.
constexpr double kClearance = 0.3;
// Takes over where padding or clearance uses up the box, so that the room, and with it the size,
// stays above zero.
constexpr double kSmallestRoom = 0.1;
constexpr double kWrapShrinkStep = 0.97;
constexpr std::string_view kNeverFirstOnLine = "、。，．）」";

bool IsBlank(std::string_view character) {
    // A lead byte on its own is half a character and can't be drawn. The cast matters where char
    // is signed: bytes from 0x80 up would be negative and pass for blanks.
    return character.size() == 1 &&
           (static_cast<unsigned char>(character[0]) <= ' ' || IsLeadByte(character[0]));
}

Lines SplitLines(std::string_view text) {
    Lines lines;
    // There is at least one line, even for an empty text, so Depth is never zero where it divides.
    // After the last line npos + 1 wraps to 0 and nothing is removed.
    for (std::size_t end = 0; end != text.npos; text.remove_prefix(end + 1)) {
        end = text.find('\n');
        lines.push_back(text.substr(0, end));
    }
    return lines;
}

// A byte is half a size wide, so the width can be counted in bytes. The do loop keeps an empty
// paragraph as an empty line.
Lines Wrap(const Lines& paragraphs, std::size_t bytesPerLine) {
    Lines lines;
    for (std::string_view rest : paragraphs) {
        do {
            std::size_t end = 0;
            std::size_t next = 0;
            for (const std::string_view character : Characters(rest)) {
                if (next > bytesPerLine && end > 0) break;
                // Remembers the last place where a break is allowed. With 4 bytes to a line, "あい。"
                // breaks after "あ", since "。" may not start a line and takes "い" down with it.
                if (FindMbcs(kNeverFirstOnLine, character) < 0) end = next;
                next += character.size();
            }
            // Either all the rest fits, or no break was found and it stays whole, too wide. Each
            // pass takes at least one character, so the loop ends.
            if (next <= bytesPerLine || end == 0) end = next;
            lines.push_back(rest.substr(0, end));
            rest.remove_prefix(end);
        } while (!rest.empty());
    }
    return lines;
}

// The last line has no leading below it: two lines of size 3 take 3 * 2.3 = 6.9.
double Depth(const Lines& lines, double size) { return size * (lines.size() * (1 + kLeading) - kLeading); }

// Where something starts that leaves so much room.
double Offset(Align align, double spare) {
    // Spread comes here only for a line of one character or none, which is then centred.
    return align == Align::Left ? 0 : align == Align::Right ? spare : spare / 2;
}
// Top and bottom stay up to 1 mm off the edge: with 6 mm to spare they start at 1 and 5, with 1 mm
// both at 0.5, like the middle.
double Offset(VerticalAlign align, double spare) {
    const double inset = std::min(spare / 2, 1.0);
    return align == VerticalAlign::Top ? inset : align == VerticalAlign::Bottom ? spare - inset : spare / 2;
}

// Blanks are left as gaps between runs, since a PDF reader may have no glyph for them.
void AddLine(std::vector<TextRun>& runs, std::string_view line, TextRun run) {
    Point pen = run.baseline;
    bool open = false;
    for (const std::string_view character : Characters(line)) {
        if (IsBlank(character)) {
            open = false;
        } else {
            run.baseline = pen;
            // A run begins at the first character after a blank and takes the pen's place as its
            // baseline; later characters only add to its text.
            if (!std::exchange(open, true)) runs.push_back(run);
            runs.back().text += character;
        }
        pen.x += TextWidth(character, run.size) + run.spacing;
    }
}

// The largest size up to this one at which every line fits the room.
double FittingSize(const Lines& lines, double size, double width, double height) {
    // Depth grows in proportion to the size, so dividing by the depth at size 1 gives the largest
    // size that fits.
    size = std::min(size, height / Depth(lines, 1));
    for (std::string_view line : lines) {
        // The blanks that pad a number are no reason to shrink it.
        while (line.starts_with(' ') && TextWidth(line, size) > width) line.remove_prefix(1);
        if (!line.empty()) size = std::min(size, width / TextWidth(line, 1));
    }
    return size;
}

// Lines broken to fit the width, at the largest size down to the smallest at which they fit the height.
std::optional<std::pair<Lines, double>> WrapToFit(const Lines& lines, double size, double smallest,
                                                  double width, double height) {
    // Two bytes to a size: 40 mm at size 4 holds 20 bytes, or ten full-width characters. A smaller
    // size holds more, so the lines are broken anew for each one.
    const auto wrapped = [&] { return Wrap(lines, static_cast<std::size_t>(2 * width / size)); };
    while (size > smallest && Depth(wrapped(), size) > height)
        size = std::max(size * kWrapShrinkStep, smallest);
    if (Depth(wrapped(), size) > height) return std::nullopt;
    return std::pair(wrapped(), size);
}

std::vector<TextRun> SetAcross(Lines lines, const layout::Rect& box, const TextStyle& style) {
    const double width = std::max(box.Width() - 2 * style.padding, kSmallestRoom);
    const double height = std::max(box.Height() - 2 * kClearance, kSmallestRoom);
    double size = style.size;
    // With 0 as the smallest size the search goes on until the text fits, so there is a result to
    // dereference.
    if (style.wrap) std::tie(lines, size) = *WrapToFit(lines, size, /*smallest=*/0, width, height);
    // Still needed after wrapping, because Wrap leaves a line too wide where it finds no place to
    // break.
    double fitting = FittingSize(lines, size, width, height);
    // A box with room for more lines takes the text on them rather than in a size nobody can read.
    if (!style.wrap && fitting < kSmallestSize) {
        // Starts again from the wanted size, not from the fitted one. If the lines are too deep
        // even at the smallest size, the unbroken text keeps its tiny size.
        if (auto wrapped = WrapToFit(lines, size, kSmallestSize, width, height)) {
            std::tie(lines, size) = *wrapped;
            fitting = FittingSize(lines, size, width, height);
        }
    }
    size = fitting;
    // FittingSize dropped the padding from its own copies only. Left in here, it would push a
    // left-aligned number past the right edge.
    for (std::string_view& line : lines) {
        while (line.starts_with(' ') && TextWidth(line, size) > width) line.remove_prefix(1);
    }

    std::vector<TextRun> runs;
    double top = box.top + Offset(style.verticalAlign, box.Height() - Depth(lines, size));
    for (const std::string_view line : lines) {
        const double spare = width - TextWidth(line, size);
        const std::size_t count = style.align == Align::Spread ? Characters(line).size() : 0;
        // Three characters with 6 mm to spare get 3 mm in each of the two gaps. Blanks count as
        // characters here, as they do when AddLine moves the pen.
        const double spacing = count > 1 ? spare / (count - 1) : 0;
        const double left = box.left + style.padding + (count > 1 ? 0 : Offset(style.align, spare));
        AddLine(runs, line, {{left, top + kAscent * size}, size, spacing, style.face, style.color});
        top += size * (1 + kLeading);
    }
    return runs;
}

// The lines stand side by side from the right.
std::vector<TextRun> SetDown(const Lines& lines, const layout::Rect& box, const TextStyle& style) {
    const double height = std::max(box.Height() - 2 * style.padding, kSmallestRoom);
    double size =
        std::min(style.size, std::max(box.Width() - 2 * kClearance, kSmallestRoom) / Depth(lines, 1));
    // Each character, blank or not, takes one full size downwards, whatever its width. Lines are
    // not wrapped here.
    for (const std::string_view line : lines) {
        if (!line.empty()) size = std::min(size, height / Characters(line).size());
    }

    std::vector<TextRun> runs;
    // The middle of the rightmost line, with the block centred: in a 10 mm box two lines of size 2
    // have theirs at 6.3 and 3.7.
    double middle = box.left + (box.Width() + Depth(lines, size) - size) / 2;
    for (const std::string_view line : lines) {
        const auto characters = Characters(line);
        const double spare = height - characters.size() * size;
        const bool spread = style.align == Align::Spread && characters.size() > 1;
        double top = box.top + style.padding + (spread ? 0 : Offset(style.verticalAlign, spare));
        for (const std::string_view character : characters) {
            const Point baseline{middle - TextWidth(character, size) / 2, top + kAscent * size};
            // The long vowel mark is a horizontal stroke, so a vertical bar replaces it in a line
            // that runs down.
            AddLine(runs, character == "ー" ? "｜" : character, {baseline, size, 0, style.face, style.color});
            top += size + (spread ? spare / (characters.size() - 1) : 0);
        }
        middle -= size * (1 + kLeading);
    }
    return runs;
}

}  // namespace

// The results point into the text, which has to outlive them.
std::vector<std::string_view> Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    for (; !text.empty(); text.remove_prefix(characters.back().size()))
        characters.push_back(FirstCharMbcs(text));
    return characters;
}

// Needs at least one run, since an empty list gives back the inverted starting values;
// composer.cpp checks for that first. Each run must hold a character, or the count of gaps would
// wrap round. The spacing after a run's last character is left out.
layout::Rect ExtentOf(const std::vector<TextRun>& runs) {
    layout::Rect extent{DBL_MAX, DBL_MAX, -DBL_MAX, -DBL_MAX};
    for (const TextRun& run : runs) {
        const double gaps = (Characters(run.text).size() - 1) * run.spacing;
        extent.left = std::min(extent.left, run.baseline.x);
        extent.top = std::min(extent.top, run.baseline.y - kAscent * run.size);
        extent.right = std::max(extent.right, run.baseline.x + TextWidth(run.text, run.size) + gaps);
        extent.bottom = std::max(extent.bottom, run.baseline.y + (1 - kAscent) * run.size);
    }
    return extent;
}

// A text of nothing but blanks gives no runs either, so callers can take an empty result to mean
// that nothing is drawn.
std::vector<TextRun> SetText(std::string_view text, const layout::Rect& box, const TextStyle& style) {
    if (text.empty()) return {};
    return style.vertical ? SetDown(SplitLines(text), box, style) : SetAcross(SplitLines(text), box, style);
}

}  // namespace engine
