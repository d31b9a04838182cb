#include "host/kit/body/body_painter.h"

#include <algorithm>

#include "base/bstr.h"

namespace kit {
namespace {

using layout::Rule;

constexpr COLORREF kFrameColor = RGB(96, 104, 112);
constexpr int kMarkSize = 15;
constexpr int kArrowWidth = 16;

// One side of a cell.
struct Edge {
    RECT line;
    Rule rule;
    RuleTags tags;
    COLORREF color;
    COLORREF back;
    // The layout gives the rule between two cells with the left or top side of the later one.
    bool leading;

    bool IsHidden() const {
        return tags.style == RuleTags::Style::None || tags.color == back || (leading && rule == Rule::None);
    }
};

void Fill(HDC dc, const RECT& rect, COLORREF color) {
    SetDCBrushColor(dc, color);
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void DrawEdgeLine(HDC dc, const Edge& edge, bool upright) {
    RECT line = edge.line;
    Fill(dc, line, edge.color);
    if (edge.tags.style == RuleTags::Style::Double) {
        const int inward = edge.leading ? 2 : -2;
        OffsetRect(&line, upright ? inward : 0, upright ? 0 : inward);
        Fill(dc, line, edge.color);
    }
}

// A hidden side keeps the neighbour from drawing there too. Tags hold over the layout's thin rules.
void DrawEdges(HDC dc, const std::vector<Edge>& edges, bool upright) {
    const int saved = SaveDC(dc);
    for (const Edge& edge : edges) {
        if (edge.IsHidden() || edge.rule == Rule::Dotted)
            ExcludeClipRect(dc, edge.line.left, edge.line.top, edge.line.right, edge.line.bottom);
    }
    for (const Edge& edge : edges) {
        if (edge.rule == Rule::Thin) DrawEdgeLine(dc, edge, upright);
    }
    for (const Edge& edge : edges) {
        if (!edge.leading && (edge.tags.color || edge.tags.style == RuleTags::Style::Double))
            DrawEdgeLine(dc, edge, upright);
    }
    RestoreDC(dc, saved);
}

void DrawFirmEdges(HDC dc, const std::vector<Edge>& edges) {
    for (const auto& [line, rule, tags, color, back, leading] : edges) {
        if (rule == Rule::Thick) Fill(dc, line, kFrameColor);
        if (rule != Rule::Dotted) continue;
        for (int y = line.top; y < line.bottom; y += 2) {
            for (int x = line.left; x < line.right; x += 2) SetPixelV(dc, x, y, color);
        }
    }
}

class Painter {
public:
    Painter(HDC dc, const BodyGrid& grid, const BodyColors& colors, TextPainter& text)
        : dc_(dc), grid_(grid), colors_(colors), text_(text) {}

    // Only the cells that meet what the screen is to show, which may be two cells far apart in the area.
    void Paint(const RECT& area, int focusedCell, HDC screen) {
        Fill(dc_, area, colors_.Around());
        SetBkMode(dc_, TRANSPARENT);
        for (const layout::PlacedCell& placed : grid_.Placed()) {
            const RECT rect = grid_.Scale(placed.rect);
            // A cell's rules lie on its sides and one pixel beyond.
            const RECT reach{rect.left - 1, rect.top - 1, rect.right + 2, rect.bottom + 2};
            if (rect.left > area.right || rect.right < area.left || rect.top > area.bottom ||
                rect.bottom < area.top || !RectVisible(screen, &reach))
                continue;
            const bool named = placed.box->cell != layout::Box::kUnnamed;
            PaintCell(placed, rect, named ? &grid_.Cell(placed.box->cell) : nullptr,
                      named && placed.box->cell == focusedCell);
        }
        DrawEdges(dc_, level_, /*upright=*/false);
        DrawEdges(dc_, upright_, /*upright=*/true);
        DrawFirmEdges(dc_, level_);
        DrawFirmEdges(dc_, upright_);
    }

private:
    void PaintCell(const layout::PlacedCell& placed, const RECT& rect, const BodyCell* cell, bool focused) {
        const CellColors colors = colors_.Of(cell, focused);
        const Markup fixed{.text = cell ? L"" : ToWide(placed.box->text, CP_UTF8)};
        const Markup& shown = cell ? cell->Shown() : fixed;
        Fill(dc_, rect, colors.back);
        AddEdges(rect, placed.rules, shown.rules, colors);

        const int padding =
            placed.box->style.padding ? grid_.Scale(placed.padding) : grid_.Scale(kCellPadding);
        // A narrow cell has no room to spare for margins.
        const int inset = std::min<int>(padding, (rect.right - rect.left) / 8);
        RECT inner{rect.left + 1 + inset, rect.top + 2, rect.right - inset, rect.bottom - 1};
        TextPainter::Look look{shown.align.value_or(placed.align),
                               shown.verticalAlign.value_or(placed.verticalAlign),
                               shown.vertical || placed.box->vertical, placed.box->wrap};
        SetTextColor(dc_, colors.text);
        switch (cell ? cell->GetRole() : BodyCell::Role::Label) {
            case BodyCell::Role::Mark: return PaintMark(rect, *cell);
            case BodyCell::Role::Button: PaintButton(rect, focused); break;
            case BodyCell::Role::List:
                inner.right -= grid_.Scale(kArrowWidth);
                PaintArrow({inner.right, rect.top, rect.right, rect.bottom}, colors.text);
                break;
            case BodyCell::Role::Edit:
                if (cell->Format().type == CellValueType::Number) look.align = layout::Align::Right;
                break;
            case BodyCell::Role::Label: break;
        }
        text_.Draw(dc_, inner, shown.text, look);
    }

    void AddEdges(const RECT& r, const layout::Sides<Rule>& rules, const layout::Sides<RuleTags>& tags,
                  const CellColors& colors) {
        const auto& [text, back, line] = colors;
        level_.push_back({{r.left, r.top, r.right, r.top + 1}, rules.top, tags.top, line.top, back, true});
        level_.push_back({{r.left, r.bottom, r.right + (rules.bottom == Rule::Thick), r.bottom + 1},
                          rules.bottom,
                          tags.bottom,
                          line.bottom,
                          back,
                          false});
        upright_.push_back(
            {{r.left, r.top, r.left + 1, r.bottom}, rules.left, tags.left, line.left, back, true});
        upright_.push_back(
            {{r.right, r.top, r.right + 1, r.bottom}, rules.right, tags.right, line.right, back, false});
    }

    void PaintMark(const RECT& rect, const BodyCell& cell) {
        const int size = grid_.Scale(kMarkSize);
        RECT box{0, 0, size, size};
        OffsetRect(&box, (rect.left + rect.right + 1 - size) / 2, (rect.top + rect.bottom + 1 - size) / 2);
        DrawFrameControl(dc_, &box, DFC_BUTTON,
                         DFCS_BUTTONCHECK | DFCS_FLAT | (cell.IsTicked() ? DFCS_CHECKED : 0) |
                             (cell.CanTakeFocus() ? 0 : DFCS_INACTIVE));
    }

    void PaintButton(const RECT& rect, bool focused) {
        RECT face{rect.left + 2, rect.top + 2, rect.right - 1, rect.bottom - 1};
        DrawFrameControl(dc_, &face, DFC_BUTTON, DFCS_BUTTONPUSH);
        InflateRect(&face, -3, -3);
        if (focused) DrawFocusRect(dc_, &face);
        SetTextColor(dc_, GetSysColor(COLOR_BTNTEXT));
    }

    void PaintArrow(const RECT& rect, COLORREF color) {
        const int rows = grid_.Scale(4);
        const int x = (rect.left + rect.right) / 2, bottom = (rect.top + rect.bottom + rows) / 2;
        for (int row = 0; row < rows; ++row)
            Fill(dc_, {x - row, bottom - row, x + row + 1, bottom - row + 1}, color);
    }

    HDC dc_;
    const BodyGrid& grid_;
    const BodyColors& colors_;
    TextPainter& text_;
    std::vector<Edge> level_, upright_;
};

}  // namespace

void PaintBody(HDC dc, const RECT& area, const BodyGrid& grid, const BodyColors& colors, TextPainter& text,
               int focusedCell) {
    const int width = area.right - area.left, height = area.bottom - area.top;
    const UniqueDC aside(CreateCompatibleDC(dc));
    const UniqueBitmap bitmap(CreateCompatibleBitmap(dc, width, height));
    if (!aside || !bitmap) return;
    const auto selected = SelectScoped(aside.get(), bitmap.get());
    SetWindowOrgEx(aside.get(), area.left, area.top, /*lppt=*/nullptr);
    Painter(aside.get(), grid, colors, text).Paint(area, focusedCell, dc);
    BitBlt(dc, area.left, area.top, width, height, aside.get(), area.left, area.top, SRCCOPY);
}

}  // namespace kit
