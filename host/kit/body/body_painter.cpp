#include "host/kit/body/body_painter.h"

#include <algorithm>
#include <optional>
#include <vector>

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

// The grounds and rules of a body are a thousand rectangles and more. Each GDI call costs under the
// emulator, so they are written into the bitmap's pixels directly; only texts and buttons go through GDI.
class Canvas {
public:
    // The bits are those of a top-down 32-bit bitmap of that width; origin is the point at its top left.
    Canvas(DWORD* bits, int width, const RECT& area) : bits_(bits), width_(width), area_(area) {}

    void Fill(const RECT& rect, COLORREF color) { FillExcept(rect, PixelOf(color), 0); }
    void Dot(int x, int y, COLORREF color) {
        FillExcept({x, y, x + 1, y + 1}, PixelOf(color), excluded_.size());
    }
    // Until Include, fills leave the rectangle as it is.
    void Exclude(const RECT& rect) { excluded_.push_back(rect); }
    void Include() { excluded_.clear(); }

private:
    static DWORD PixelOf(COLORREF color) {
        return GetRValue(color) << 16 | GetGValue(color) << 8 | GetBValue(color);
    }
    static bool Cut(const RECT& a, const RECT& b, RECT& cut) {
        cut = {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
               std::min(a.bottom, b.bottom)};
        return cut.left < cut.right && cut.top < cut.bottom;
    }

    void FillExcept(const RECT& rect, DWORD pixel, size_t from) {
        RECT inside;
        if (!Cut(rect, area_, inside)) return;
        for (size_t i = from; i < excluded_.size(); ++i) {
            RECT cut;
            if (!Cut(inside, excluded_[i], cut)) continue;
            const RECT pieces[] = {{inside.left, inside.top, inside.right, cut.top},
                                   {inside.left, cut.bottom, inside.right, inside.bottom},
                                   {inside.left, cut.top, cut.left, cut.bottom},
                                   {cut.right, cut.top, inside.right, cut.bottom}};
            for (const RECT& piece : pieces) {
                if (piece.left < piece.right && piece.top < piece.bottom) FillExcept(piece, pixel, i + 1);
            }
            return;
        }
        for (LONG y = inside.top; y < inside.bottom; ++y) {
            DWORD* row = bits_ + (y - area_.top) * width_ - area_.left;
            std::fill(row + inside.left, row + inside.right, pixel);
        }
    }

    DWORD* bits_;
    int width_;
    RECT area_;
    std::vector<RECT> excluded_;
};

void DrawEdgeLine(Canvas& canvas, const Edge& edge, bool upright) {
    RECT line = edge.line;
    canvas.Fill(line, edge.color);
    if (edge.tags.style == RuleTags::Style::Double) {
        const int inward = edge.leading ? 2 : -2;
        OffsetRect(&line, upright ? inward : 0, upright ? 0 : inward);
        canvas.Fill(line, edge.color);
    }
}

// A hidden side keeps the neighbour from drawing there too. Tags hold over the layout's thin rules.
void DrawEdges(Canvas& canvas, const std::vector<Edge>& edges, bool upright) {
    for (const Edge& edge : edges) {
        if (edge.IsHidden() || edge.rule == Rule::Dotted) canvas.Exclude(edge.line);
    }
    for (const Edge& edge : edges) {
        if (edge.rule == Rule::Thin) DrawEdgeLine(canvas, edge, upright);
    }
    for (const Edge& edge : edges) {
        if (!edge.leading && (edge.tags.color || edge.tags.style == RuleTags::Style::Double))
            DrawEdgeLine(canvas, edge, upright);
    }
    canvas.Include();
}

void DrawFirmEdges(Canvas& canvas, const std::vector<Edge>& edges) {
    for (const auto& [line, rule, tags, color, back, leading] : edges) {
        if (rule == Rule::Thick) canvas.Fill(line, kFrameColor);
        if (rule != Rule::Dotted) continue;
        for (int y = line.top; y < line.bottom; y += 2) {
            for (int x = line.left; x < line.right; x += 2) canvas.Dot(x, y, color);
        }
    }
}

class Painter {
public:
    Painter(HDC dc, Canvas& canvas, const BodyGrid& grid, const BodyColors& colors, TextPainter& text)
        : dc_(dc), canvas_(canvas), grid_(grid), colors_(colors), text_(text) {}

    // Only the cells that meet what the screen is to show, which may be two cells far apart in the area.
    void Paint(const RECT& area, int focusedCell, HDC screen) {
        canvas_.Fill(area, colors_.Around());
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
        GdiFlush();
        DrawEdges(canvas_, level_, /*upright=*/false);
        DrawEdges(canvas_, upright_, /*upright=*/true);
        DrawFirmEdges(canvas_, level_);
        DrawFirmEdges(canvas_, upright_);
    }

private:
    void PaintCell(const layout::PlacedCell& placed, const RECT& rect, const BodyCell* cell, bool focused) {
        const CellColors colors = colors_.Of(cell, focused);
        const Markup fixed{.text = cell ? L"" : ToWide(placed.box->text, CP_UTF8)};
        const Markup& shown = cell ? cell->Shown() : fixed;
        // Windows may still hold the last cell's drawing calls back, and would then draw them over this.
        GdiFlush();
        canvas_.Fill(rect, colors.back);
        AddEdges(rect, placed.rules, shown.rules, colors);

        const TextArea area = TextAreaOf(grid_, placed, cell, shown);
        SetTextColorOnce(colors.text);
        switch (cell ? cell->GetRole() : BodyCell::Role::Label) {
            case BodyCell::Role::Mark: return PaintMark(rect, *cell);
            case BodyCell::Role::Button: PaintButton(rect, focused); break;
            case BodyCell::Role::List:
                PaintArrow({area.rect.right, rect.top, rect.right, rect.bottom}, colors.text);
                break;
            case BodyCell::Role::Edit:
                // The editor alone shows the text of the cell that it edits, in one line where the cell
                // may have painted several.
                if (focused) return;
                break;
            case BodyCell::Role::Label: break;
        }
        text_.Draw(dc_, area.rect, shown.text, area.look, font_);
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
        SetTextColorOnce(GetSysColor(COLOR_BTNTEXT));
    }

    void SetTextColorOnce(COLORREF color) {
        if (std::exchange(textColor_, color) != color) SetTextColor(dc_, color);
    }

    void PaintArrow(const RECT& rect, COLORREF color) {
        const int rows = grid_.Scale(4);
        const int x = (rect.left + rect.right) / 2, bottom = (rect.top + rect.bottom + rows) / 2;
        for (int row = 0; row < rows; ++row)
            canvas_.Fill({x - row, bottom - row, x + row + 1, bottom - row + 1}, color);
    }

    HDC dc_;
    Canvas& canvas_;
    std::optional<COLORREF> textColor_;
    HFONT font_ = nullptr;  // that the DC holds, where the text painter chose it
    const BodyGrid& grid_;
    const BodyColors& colors_;
    TextPainter& text_;
    std::vector<Edge> level_, upright_;
};

// Every body paints through one bitmap that is kept for the next paint: under the emulator a new bitmap of
// a screen's size costs more than painting into it.
class BackBuffer {
public:
    struct Taken {
        HDC dc;
        DWORD* bits;
        int width;  // of a row, in pixels
    };

    // A memory DC like the given one with a bitmap of at least that size, its state saved.
    std::optional<Taken> Take(HDC like, SIZE size) {
        if (!dc_) dc_.reset(CreateCompatibleDC(like));
        if (!dc_) return std::nullopt;
        if (size.cx > size_.cx || size.cy > size_.cy) {
            const SIZE grown{std::max(size.cx, size_.cx), std::max(size.cy, size_.cy)};
            BITMAPINFO format{.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                                            .biWidth = grown.cx,
                                            .biHeight = -grown.cy,
                                            .biPlanes = 1,
                                            .biBitCount = 32,
                                            .biCompression = BI_RGB}};
            void* bits = nullptr;
            UniqueBitmap bitmap(
                CreateDIBSection(like, &format, DIB_RGB_COLORS, &bits, /*hSection=*/nullptr, 0));
            if (!bitmap || !bits) return std::nullopt;
            // Windows deletes no bitmap that a DC still holds, so the old one is let go only once it is out.
            SelectObject(dc_.get(), bitmap.get());
            bitmap_ = std::move(bitmap);
            bits_ = static_cast<DWORD*>(bits);
            size_ = grown;
        }
        saved_ = SaveDC(dc_.get());
        GdiFlush();
        return Taken{dc_.get(), bits_, size_.cx};
    }
    void Give() { RestoreDC(dc_.get(), saved_); }

private:
    // Declared first, so that the DC has let the bitmap go when it is deleted.
    UniqueBitmap bitmap_;
    UniqueDC dc_;
    DWORD* bits_ = nullptr;
    SIZE size_{};
    int saved_ = 0;
};

}  // namespace

TextArea TextAreaOf(const BodyGrid& grid, const layout::PlacedCell& placed, const BodyCell* cell,
                    const Markup& shown) {
    const RECT rect = grid.Scale(placed.rect);
    const int padding = placed.box->style.padding ? grid.Scale(placed.padding) : grid.Scale(kCellPadding);
    // A narrow cell has no room to spare for margins.
    const int inset = std::min<int>(padding, (rect.right - rect.left) / 8);
    TextArea area{{rect.left + 1 + inset, rect.top + 2, rect.right - inset, rect.bottom - 1},
                  {shown.align.value_or(placed.align), shown.verticalAlign.value_or(placed.verticalAlign),
                   shown.vertical || placed.box->vertical, placed.box->wrap}};
    if (cell && cell->GetRole() == BodyCell::Role::List) area.rect.right -= grid.Scale(kArrowWidth);
    if (cell && cell->GetRole() == BodyCell::Role::Edit && cell->Format().type == CellValueType::Number)
        area.look.align = layout::Align::Right;
    return area;
}

void PaintBody(HDC dc, const RECT& area, const BodyGrid& grid, const BodyColors& colors, TextPainter& text,
               int focusedCell) {
    const int width = area.right - area.left, height = area.bottom - area.top;
    static BackBuffer buffer;
    const auto aside = buffer.Take(dc, {width, height});
    if (!aside) return;
    SetWindowOrgEx(aside->dc, area.left, area.top, /*lppt=*/nullptr);
    Canvas canvas(aside->bits, aside->width, area);
    Painter(aside->dc, canvas, grid, colors, text).Paint(area, focusedCell, dc);
    GdiFlush();
    BitBlt(dc, area.left, area.top, width, height, aside->dc, area.left, area.top, SRCCOPY);
    buffer.Give();
}

}  // namespace kit
