#include "host/kit/body/text_painter.h"

#include <algorithm>
#include <vector>

#include "host/kit/body/body_grid.h"

namespace kit {
namespace {

using Lines = std::vector<std::wstring_view>;

constexpr int kSmallestFont = 4;
// Below this share of the full size, more lines are easier to read than smaller letters.
constexpr int kWrapPercent = 80;

int WidthOf(HDC dc, std::wstring_view line) {
    SIZE size{};
    GetTextExtentPoint32W(dc, line.data(), line.size(), &size);
    return size.cx;
}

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

Lines Wrap(HDC dc, const Lines& lines, int width) {
    Lines wrapped;
    for (std::wstring_view rest : lines) {
        do {
            int fitting = 0;
            SIZE size;
            GetTextExtentExPointW(dc, rest.data(), rest.size(), width, &fitting, /*lpnDx=*/nullptr, &size);
            wrapped.push_back(rest.substr(0, std::max(fitting, 1)));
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
    for (const Placement::Line& line : placement.lines) {
        if (line.extra) SetTextCharacterExtra(dc, line.extra);
        TextOutW(dc, rect.left + line.at.x, rect.top + line.at.y, text.data() + line.start, line.length);
        if (line.extra) SetTextCharacterExtra(dc, 0);
    }
}

int TextPainter::SmallestUnwrapped() const { return (height_ * kWrapPercent + 99) / 100; }

TextPainter::Line TextPainter::LineOf(HDC dc, const RECT& rect, std::wstring_view text, const Look& look) {
    const Placement& shown = Place(dc, {rect.right - rect.left, rect.bottom - rect.top}, text, look);
    const int height = shown.lines.size() > 1 ? std::max(shown.height, SmallestUnwrapped()) : shown.height;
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
    Placement& placement = found->second;
    if (!isNew) return placement;

    const Lines given = SplitLines(text, look.vertical);
    const int width = box.cx, room = box.cy;
    for (int height = height_;; --height) {
        const auto selected = SelectScoped(dc, Font(height));
        const Lines lines = look.wrap || height < SmallestUnwrapped() ? Wrap(dc, given, width) : given;
        const int pitch = height * kBodyLineHeight / kBodyFontHeight;
        const int spare = room - (std::ssize(lines) - 1) * pitch - height;
        const auto fits = [&](std::wstring_view line) { return WidthOf(dc, line) <= width; };
        if (height > kSmallestFont && (spare < 0 || !std::ranges::all_of(lines, fits))) continue;

        using enum layout::Align;
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        int y = FirstLineTop(metrics, height, spare, look.verticalAlign);
        placement.height = height;
        for (const std::wstring_view line : lines) {
            const int rest = std::max(width - WidthOf(dc, line), 0);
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
