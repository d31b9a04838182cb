/*
 * Loads cells lazily and places them on demand. Changes only mark cells stale or drop the placing;
 * the next call of Grid loads the stale active cells and places them all again. Once Grid has been
 * called, dropping the placing also posts one settle message, through which the site learns of a
 * changed size.
 */
#include "host/kit/body/body_view.h"

#include <algorithm>

namespace kit {

BodyView::BodyView(ControlSite& site, const ControlTemplate& control, HWND window)
    : site_(&site), name_(control.name), window_(window), grid_(control, window) {
    text_.SetFont(/*model=*/nullptr, kBodyFontHeight);
}

BodyCell& BodyView::Cell(int cell) {
    if (grid_.Cell(cell).stale) Reload(cell);
    return grid_.Cell(cell);
}

const BodyGrid& BodyView::Grid() {
    // Size may have placed cells that were not loaded yet, so the first call drops that placing.
    if (!std::exchange(started_, true)) placed_ = false;
    if (placed_) return grid_;
    for (int cell = 0; cell < grid_.Count(); ++cell) {
        if (grid_.Cell(cell).active) Cell(cell);
    }
    grid_.Place();
    placed_ = true;
    return grid_;
}

TextPainter::Line BodyView::TextLine(int cell, std::optional<std::wstring_view> typed) {
    const BodyCell& shown = Cell(cell);
    // Placed only now: reloading the cell may have displaced the others.
    const BodyGrid& grid = Grid();
    const TextArea area = TextAreaOf(grid, *grid.PlaceOf(cell), &shown, shown.Shown());
    const WindowDC dc(window_);
    return text_.LineOf(dc, area.rect, typed.value_or(shown.Shown().text), area.look, typed.has_value());
}

void BodyView::Reload(int cell) {
    if (!site_) return;
    // Taken before loading, which may change it. With a new height Displace clears placed_, so the
    // single cell is invalidated only when the placing still holds.
    const double needed = grid_.NeededHeight(cell);
    grid_.Cell(cell).Load(*site_);
    if (grid_.NeededHeight(cell) != needed && grid_.RectOf(cell)) Displace();
    if (placed_) Invalidate(cell);
}

void BodyView::ReloadAll() {
    for (int cell = 0; cell < grid_.Count(); ++cell) grid_.Cell(cell).stale = true;
    // Without this Grid would return early and load nothing.
    Displace();
    Grid();
}

void BodyView::SetActive(int cell, bool active) {
    if (std::exchange(grid_.Cell(cell).active, active) != active) Displace();
}

void BodyView::SetScale(int zoomPercent, HFONT font) {
    grid_.SetZoom(zoomPercent);
    text_.SetFont(font, grid_.Scale(kBodyFontHeight));
    InvalidateAll();
}

// Cells are switched many at a time, so they are placed only when somebody asks.
void BodyView::Displace() {
    if (std::exchange(placed_, false)) InvalidateAll();
    // settling_ stays set until Settle runs, so many changes share one message.
    if (started_ && !std::exchange(settling_, true)) PostMessageW(window_, kSettleMessage, 0, 0);
}

SIZE BodyView::Size() {
    if (started_) {
        Grid();
    } else if (!std::exchange(placed_, true)) {
        grid_.Place();
    }
    return reported_ = grid_.Size();
}

void BodyView::Settle() {
    settling_ = false;
    // The old size is read first, since Size overwrites reported_.
    const SIZE before = reported_, now = Size();
    if (site_ && (now.cx != before.cx || now.cy != before.cy)) site_->SizeChanged();
}

void BodyView::Invalidate(int cell) {
    auto rect = grid_.RectOf(cell);
    if (!rect || allInvalid_) return;
    // A cell at 10, 10, 50, 30 invalidates 9, 9, 51, 31.
    InflateRect(&*rect, 1, 1);
    const auto same = [&](const RECT& other) { return EqualRect(&other, &*rect); };
    if (std::ranges::any_of(invalid_, same)) return;
    invalid_.push_back(*rect);
    InvalidateRect(window_, &*rect, /*bErase=*/FALSE);
}

void BodyView::InvalidateAll() {
    allInvalid_ = true;
    InvalidateRect(window_, /*lpRect=*/nullptr, /*bErase=*/FALSE);
}

void BodyView::Paint(HDC dc, const RECT& area, int focusedCell) {
    // Records kept past a paint would make Invalidate skip cells that need painting again.
    invalid_.clear();
    allInvalid_ = false;
    PaintBody(dc, area, Grid(), colors_, text_, focusedCell);
}

}  // namespace kit
