#include "host/kit/body/text_painter.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "host/kit/body/body_grid.h"

namespace kit {
namespace {

using Lines = std::vector<std::wstring_view>;

constexpr int kSmallestFont = 4;
// Below this share of the full size, more lines are easier to read than smaller letters.
constexpr int kWrapPercent = 80;

// The widths of the parts of one text in one font. Only as much of the text is measured as is asked
// about: measuring costs as much as the measured text is long, and a stored text may be very long.
class Widths {
public:
    Widths(HDC dc, std::wstring_view text) : dc_(dc), text_(text) {}

    int Of(std::wstring_view part) {
        const size_t first = part.data() - text_.data();
        MeasureTo(first + part.size());
        return EndOf(first + part.size()) - EndOf(first);
    }

    // How many characters from the start of the part fit in the width.
    size_t Fitting(std::wstring_view part, int width) {
        const size_t first = part.data() - text_.data(), last = first + part.size();
        MeasureTo(first);
        const int limit = EndOf(first) + width;
        while (ends_.size() < last && EndOf(ends_.size()) <= limit) MeasureMore();
        const auto start = ends_.begin() + first;
        return std::upper_bound(start, ends_.begin() + std::min(last, ends_.size()), limit) - start;
    }

private:
    // Where the first count characters of the text end.
    int EndOf(size_t count) const { return count ? ends_[count - 1] : 0; }

    void MeasureTo(size_t count) {
        while (ends_.size() < count) MeasureMore();
    }

    // Twice as much as before, so that the text is measured in few steps.
    void MeasureMore() {
        constexpr size_t kFirstPart = 256;
        const std::wstring_view part = text_.substr(ends_.size(), std::max(ends_.size(), kFirstPart));
        const size_t measured = ends_.size();
        const int before = EndOf(measured);
        ends_.resize(measured + part.size());
        SIZE size{};
        GetTextExtentExPointW(dc_, part.data(), part.size(), /*nMaxExtent=*/0, /*lpnFit=*/nullptr,
                              ends_.data() + measured, &size);
        for (auto end = ends_.begin() + measured; end != ends_.end(); ++end) *end += before;
    }

    HDC dc_;
    std::wstring_view text_;  // whose parts are measured
    std::vector<int> ends_;   // the width of the text up to the end of each character measured
};

Lines SplitLines(std::wstring_view text, bool vertical) {
    Lines lines;
    while (!text.empty()) {
        lines.push_back(text.substr(0, vertical ? 1 : text.find(L'\n')));
        text.remove_prefix(lines.back().size());
        if (text.starts_with(L'\n')) text.remove_prefix(1);
    }
    return lines;
}

// Where the top of a font's cells stands for the first line, when the lines leave so much room spare.
int FirstLineTop(const TEXTMETRICW& metrics, int height, int spare, layout::VerticalAlign align) {
    using enum layout::VerticalAlign;
    return -(metrics.tmHeight - height) / 2 + (align == Top ? 0 : align == Bottom ? spare : spare / 2);
}

// No more than most lines: those after them would not be seen.
Lines Wrap(Widths& widths, const Lines& lines, int width, size_t most) {
    Lines wrapped;
    for (std::wstring_view rest : lines) {
        do {
            if (wrapped.size() == most) return wrapped;
            wrapped.push_back(rest.substr(0, std::max<size_t>(widths.Fitting(rest, width), 1)));
            rest.remove_prefix(wrapped.back().size());
        } while (!rest.empty());
    }
    return wrapped;
}

}  // namespace

void TextPainter::SetFont(HFONT model, int height) {
    GetObjectW(model ? model : GetStockObject(DEFAULT_GUI_FONT), sizeof model_, &model_);
    model_.lfWidth = 0;
    height_ = std::max(height, kSmallestFont);
    fonts_.clear();
    placements_.clear();
    typed_ = {};
}

HFONT TextPainter::Font(int height) {
    UniqueFont& font = fonts_[height];
    model_.lfHeight = -height;
    if (!font) font.reset(CreateFontIndirectW(&model_));
    return font.get();
}

// The lines of a vertical text stand side by side, the first on the left.
void TextPainter::DrawColumns(HDC dc, const RECT& rect, std::wstring_view text, const Look& look,
                              HFONT& selected) {
    const Lines columns = SplitLines(text, /*vertical=*/false);
    const LONG width = (rect.right - rect.left) / std::ssize(columns);
    RECT column = {rect.left, rect.top, rect.left + width, rect.bottom};
    for (const std::wstring_view line : columns) {
        Draw(dc, column, line, look, selected);
        OffsetRect(&column, width, 0);
    }
}

void TextPainter::Draw(HDC dc, const RECT& rect, std::wstring_view text, const Look& look, HFONT& selected) {
    if (text.find_first_not_of(L" \u3000") == text.npos) return;
    if (look.vertical && text.find(L'\n') != text.npos) return DrawColumns(dc, rect, text, look, selected);
    const Placement& placement = Place(dc, {rect.right - rect.left, rect.bottom - rect.top}, text, look);
    if (const HFONT font = Font(placement.height); font != selected) SelectObject(dc, selected = font);
    // The lines of a text with many line breaks reach far beyond what is painted. A line's letters may
    // reach a little beyond its pitch.
    RECT painted{};
    GetClipBox(dc, &painted);
    const int reach = 2 * placement.height * kBodyLineHeight / kBodyFontHeight;
    for (const Placement::Line& line : placement.lines) {
        const int top = rect.top + line.at.y;
        if (top + reach < painted.top || top > painted.bottom) continue;
        if (line.extra) SetTextCharacterExtra(dc, line.extra);
        TextOutW(dc, rect.left + line.at.x, rect.top + line.at.y, text.data() + line.start, line.length);
        if (line.extra) SetTextCharacterExtra(dc, 0);
    }
}

int TextPainter::SmallestUnwrapped() const { return (height_ * kWrapPercent + 99) / 100; }

TextPainter::Line TextPainter::LineOf(HDC dc, const RECT& rect, std::wstring_view text, const Look& look,
                                      bool typed) {
    const SIZE box{rect.right - rect.left, rect.bottom - rect.top};
    const int height = typed ? TypedHeight(dc, box, text, look) : Place(dc, box, text, look).height;
    const HFONT font = Font(height);
    const auto selected = SelectScoped(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const int top =
        rect.top + FirstLineTop(metrics, height, rect.bottom - rect.top - height, look.verticalAlign);
    return {font, {rect.left, top, rect.right, top + metrics.tmHeight}};
}

const TextPainter::Placement& TextPainter::Place(HDC dc, SIZE box, std::wstring_view text, const Look& look) {
    // Edited values would add boxes without end.
    constexpr size_t kMostPlacements = 4096;
    if (placements_.size() >= kMostPlacements) placements_.clear();
    auto [found, isNew] = placements_.try_emplace(
        {std::wstring(text), box.cx, box.cy, look.align, look.verticalAlign, look.vertical, look.wrap});
    if (isNew) found->second = Arrange(dc, box, text, look, height_);
    return found->second;
}

// Typing mostly adds to the end of the text, which can then only become smaller: the sizes above the
// last one did not fit the text that it adds to.
int TextPainter::TypedHeight(HDC dc, SIZE box, std::wstring_view text, const Look& look) {
    const TypedKey key{box.cx, box.cy, look.align, look.verticalAlign, look.vertical, look.wrap};
    const bool added = typed_.height > 0 && typed_.key == key && text.starts_with(typed_.text);
    const int height = Arrange(dc, box, text, look, added ? typed_.height : height_).height;
    typed_ = {std::wstring(text), key, height};
    return height;
}

TextPainter::Placement TextPainter::Arrange(HDC dc, SIZE box, std::wstring_view text, const Look& look,
                                            int largest) {
    Placement placement;
    const Lines given = SplitLines(text, look.vertical);
    const int width = box.cx, room = box.cy;
    for (int height = largest;; --height) {
        const auto selected = SelectScoped(dc, Font(height));
        Widths widths(dc, text);
        const int pitch = height * kBodyLineHeight / kBodyFontHeight;
        const size_t holds = std::max(room - height, 0) / pitch + 1;
        // One line more than the box holds tells that the text does not fit; at the smallest size the
        // box shows the lines that it holds.
        Lines lines =
            look.wrap || height < SmallestUnwrapped() ? Wrap(widths, given, width, holds + 1) : given;
        if (height == kSmallestFont && lines.size() > holds) lines.resize(holds);
        const int spare = room - (std::ssize(lines) - 1) * pitch - height;
        const auto fits = [&](std::wstring_view line) { return widths.Fitting(line, width) == line.size(); };
        if (height > kSmallestFont && (spare < 0 || !std::ranges::all_of(lines, fits))) continue;

        using enum layout::Align;
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        int y = FirstLineTop(metrics, height, spare, look.verticalAlign);
        placement.height = height;
        for (const std::wstring_view line : lines) {
            // A line wider than its box has no room to spare, and is measured no further than the box.
            const int rest = widths.Fitting(line, width) < line.size() ? 0 : width - widths.Of(line);
            const bool spread = look.align == Spread && line.size() > 1;
            const int indent = look.align == Left || spread ? 0 : look.align == Right ? rest : rest / 2;
            placement.lines.push_back({static_cast<size_t>(line.data() - text.data()),
                                       line.size(),
                                       {indent, std::exchange(y, y + pitch)},
                                       spread ? rest / static_cast<int>(line.size() - 1) : 0});
        }
        return placement;
    }
}

}  // namespace kit
