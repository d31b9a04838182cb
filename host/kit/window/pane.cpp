/*
 * Builds the controls of one dialog template inside a child window, lays them out, scrolls them
 * and answers the messages they send to their parent. A control's place goes through three stages:
 * template units, pixels in the content for the present font, and the place in the pane after
 * stretching and scrolling. Create makes the controls and ends in SetZoom, which sets the font and
 * base units and forgets the layout. Measure then fills the slots' rects on demand, and Place uses
 * them. contentSize_ and placed_ tell whether the last two stages still hold.
 */
#include "host/kit/window/pane.h"

#include <algorithm>

#include "host/kit/controls/editors.h"
#include "suite/kit_classes.h"

namespace kit {
namespace {

constexpr int kPointsPerInch = 72;

SIZE BaseUnitsOf(HFONT font) {
    const WindowDC dc(nullptr);
    const auto selected = SelectScoped(dc, font);
    constexpr std::wstring_view kLetters = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE size{};
    GetTextExtentPoint32W(dc, kLetters.data(), kLetters.size(), &size);
    // The width is the average over the 52 letters, rounded to the nearest pixel: 338 pixels give
    // 6.5 and so 7.
    return {MulDiv(size.cx, 1, kLetters.size()), size.cy};
}

}  // namespace

bool Slot::IsUsable() const {
    // Of the two bits, WS_VISIBLE must be set and WS_DISABLED clear. The pane is asked apart,
    // since a control keeps WS_VISIBLE while its parent is hidden.
    return pane->IsShown() && (StyleOf(window) & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE;
}

std::optional<RECT> Slot::AreaOf(const std::string& name) const {
    RECT area = ClientRect(window);
    // A name other than the slot's own is looked up among its cells, so a caller may pass one only
    // for a slot that has cells.
    if (Name() != name && !cells->CellRect(name, &area)) return std::nullopt;
    return area;
}

Pane::Pane(Identity identity, DialogTemplate dialog, SinkLink& sink)
    : identity_(std::move(identity)), dialog_(std::move(dialog)), sink_(sink) {}

bool Pane::Create(HWND parent, ControlSite& site, IUnknown& form, int zoomPercent) {
    // A group box relies on its parent to paint what it encloses.
    const bool hasGroupBox =
        std::ranges::count(dialog_.items, KIT_GROUP_BOX, &DialogTemplate::Item::className);
    Attach(
        CreateWindowExW(WS_EX_CONTROLPARENT, WindowClass(L"KvKitPane"), L"",
                        WS_CHILD | WS_CLIPSIBLINGS | (hasGroupBox ? 0 : WS_CLIPCHILDREN), 0, 0, 0, 0, parent,
                        reinterpret_cast<HMENU>(identity_.id), ModuleInstance(), /*lpParam=*/nullptr),
        form);
    if (!Window()) return false;
    slots_.reserve(dialog_.items.size());
    for (const DialogTemplate::Item& item : dialog_.items) {
        // The slot points to this pane and into dialog_.items, so neither the pane may move nor
        // the items change from here on.
        Slot slot{MakeControl(item.className), this, &item};
        if (slot.hosted) slot.window = slot.hosted->Create(site, Window(), item.control);
        // Reached for an unknown class as well as for a failed Create, since window is null in
        // both cases. The controls made before it stay in slots_.
        if (!slot.window) return false;
        slot.cells = slot.hosted.As<ICellContainer>();
        slots_.push_back(std::move(slot));
    }
    // Comes after the loop, as SetZoom hands the font to the slots that exist.
    SetZoom(zoomPercent);
    return true;
}

void Pane::SetZoom(int percent) {
    LOGFONTW description{
        .lfHeight = -MulDiv(dialog_.fontPoints * percent, GetDeviceCaps(WindowDC(nullptr), LOGPIXELSY),
                            kPointsPerInch * 100),
        .lfCharSet = SHIFTJIS_CHARSET};
    // Copies at most 31 characters; the rest of the array is zero and ends the name.
    dialog_.fontName.copy(description.lfFaceName, LF_FACESIZE - 1);
    // previous keeps the old font alive to the end of the method, since the controls use it until
    // SetScale gives them the new one.
    const UniqueFont previous = std::exchange(font_, UniqueFont(CreateFontIndirectW(&description)));
    baseUnits_ = BaseUnitsOf(font_.get());
    for (Slot& slot : slots_) slot.hosted->SetScale(percent, font_.get());
    ForgetSize();
}

RECT Pane::ToPixels(const RECT& units) const {
    // A horizontal unit is a quarter of the average character width, a vertical one an eighth of
    // the height. With base units of 6 by 12, 50 by 14 units become 75 by 21 pixels.
    return {MulDiv(units.left, baseUnits_.cx, 4), MulDiv(units.top, baseUnits_.cy, 8),
            MulDiv(units.right, baseUnits_.cx, 4), MulDiv(units.bottom, baseUnits_.cy, 8)};
}

SIZE Pane::ContentSize() {
    if (!contentSize_) contentSize_ = Measure();
    return *contentSize_;
}

SIZE Pane::Measure() {
    const RECT whole = ToPixels({0, 0, dialog_.size.cx, dialog_.size.cy});
    SIZE size{whole.right, whole.bottom};
    // Starts again from the template, so that growth from an earlier measuring does not add up.
    for (Slot& slot : slots_) slot.rect = ToPixels(slot.item->rect);

    std::optional<RECT> widest;
    std::vector<Slot*> fixed;
    for (Slot& slot : slots_) {
        SIZE wanted{};
        // Controls without a wish keep their template size for now and are fitted to the widest of
        // the others below.
        if (!slot.hosted->PreferredSize(&wanted)) {
            fixed.push_back(&slot);
            continue;
        }
        // May be negative, which pulls up what stands below. A control 100 high that wants 160
        // pushes it down by 60.
        const int growth = wanted.cy - Height(slot.rect);
        slot.rect.right = slot.rect.left + wanted.cx;
        slot.rect.bottom += growth;
        size.cy += growth;
        for (Slot& other : slots_) {
            // Compares template units, which do not change in this loop, so the outcome does not
            // depend on the order of the slots.
            if (&other != &slot && other.item->rect.top >= slot.item->rect.bottom)
                OffsetRect(&other.rect, 0, growth);
        }
        if (!widest || slot.rect.right > widest->right) widest = slot.rect;
    }
    if (!widest) return size;

    // Replaces the template's width and repeats the left margin on the right: a control from 10 to
    // 410 gives 420.
    size.cx = widest->right + widest->left;
    for (Slot* slot : fixed) {
        // True from three quarters of the dialog's width: 200 of 260 units counts, as 800 >= 780.
        // Such a control ends where the widest one does.
        const bool spansDialog = Width(slot->item->rect) * 4 >= dialog_.size.cx * 3;
        if (spansDialog) slot->rect.right = widest->right;
        size.cx = std::max(size.cx, slot->rect.right);
    }
    return size;
}

void Pane::SetScrollArea(SIZE size) {
    const SIZE content = ContentSize();
    // Kept as a difference, so it can be added to the content of another zoom: an area of 620 for
    // a content of 600 leaves 20.
    scrollMargin_ = {size.cx - content.cx, size.cy - content.cy};
    placed_.reset();
}

// The preview takes the room that the pane gains; what stands below it or to its right makes way.
RECT Pane::Stretched(const Slot& slot, SIZE gain) const {
    RECT rect = slot.rect;
    const auto elastic =
        std::ranges::find(dialog_.items, KIT_PRINT_PREVIEW, &DialogTemplate::Item::className);
    if (elastic == dialog_.items.end()) return rect;
    if (slot.item == &*elastic) return {rect.left, rect.top, rect.right + gain.cx, rect.bottom + gain.cy};
    // Sides are judged by the template, so earlier growth does not change who makes way. A control
    // both below and to the right moves both ways.
    OffsetRect(&rect, slot.item->rect.left >= elastic->rect.right ? gain.cx : 0,
               slot.item->rect.top >= elastic->rect.bottom ? gain.cy : 0);
    return rect;
}

// Moving, fitting the scroll bars and repainting cost much under the emulator, so a pane that is where it
// was is left alone.
void Pane::Place(const RECT& rect) {
    if (!Window() || (placed_ && EqualRect(&*placed_, &rect))) return;
    placed_ = rect;
    PlaceWindow(Window(), rect);
    // Must come before the loop, as measuring is what fills the slots' rects.
    const SIZE content = ContentSize();
    if (identity_.scrolls)
        scroller_.Fit(Window(), {content.cx + scrollMargin_.cx, content.cy + scrollMargin_.cy});
    for (Slot& slot : slots_) {
        RECT place = Stretched(slot, {Width(rect) - content.cx, Height(rect) - content.cy});
        // From content to pane: with the origin at 120, a control at 300 stands at 180. slot.rect
        // itself stays unscrolled.
        OffsetRect(&place, -scroller_.Origin().x, -scroller_.Origin().y);
        slot.standard ? slot.standard->Place(place) : PlaceWindow(slot.window, place);
    }
    RedrawWindow(Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void Pane::Reveal(HWND control, RECT rect) {
    if (!identity_.scrolls) return;
    // A RECT is mapped as its two corner points, from the control's client area to the pane's.
    MapWindowPoints(control, Window(), reinterpret_cast<POINT*>(&rect), 2);
    scroller_.Reveal(rect);
}

// Null for a window that is in no slot or is not a standard control. A control still inside its
// own Create is not in slots_ yet, so what it sends then finds nobody.
ComPtr<StandardControl> Pane::StandardAt(HWND control) const {
    const auto slot = std::ranges::find(slots_, control, &Slot::window);
    return ComPtr<StandardControl>(slot == slots_.end() ? nullptr : slot->standard);
}

void Pane::EraseBackground(HDC dc, POINT origin, SIZE size) {
    const int saved = SaveDC(dc);
    const RECT rect{origin.x, origin.y, origin.x + size.cx, origin.y + size.cy};
    // Lets the sink paint in content coordinates: with the origin at 120, row 120 of the content
    // lands on the first row of the DC. RestoreDC undoes this and whatever the sink selected.
    OffsetWindowOrgEx(dc, origin.x, origin.y, /*lppt=*/nullptr);
    // An item is not offered to the sink and gets the plain button colour, as does a window whose
    // sink does not paint.
    if (identity_.isItem || !sink_.Call(&Sink::OnKitEraseBackground, dc, identity_.anchor.c_str(), &rect)) {
        FillRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE));
    }
    RestoreDC(dc, saved);
}

// Only the window's logic knows its background, so it is asked to paint the one pixel.
COLORREF Pane::ColorBehind(HWND control) {
    // The control must be in a slot, as the result of find is used unchecked; OnMessage passes one
    // that StandardAt has found.
    const RECT& rect = std::ranges::find(slots_, control, &Slot::window)->rect;
    const WindowDC screen(nullptr);
    const UniqueDC dc(CreateCompatibleDC(screen));
    const UniqueBitmap pixel(CreateCompatibleBitmap(screen, 1, 1));
    // Declared last, so the bitmap is deselected before it and the DC are destroyed.
    const auto selected = SelectScoped(dc.get(), pixel.get());
    // The middle of the control becomes the origin: for 100 to 200 across and 40 to 60 down,
    // content point (150, 50) falls on pixel (0, 0).
    EraseBackground(dc.get(), {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}, {1, 1});
    return GetPixel(dc.get(), 0, 0);
}

LRESULT Pane::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            if (const auto control = StandardAt(reinterpret_cast<HWND>(lParam)))
                control->OnCommand(HIWORD(wParam));
            return 0;
        case WM_NOTIFY: {
            const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
            const auto control = StandardAt(header.hwndFrom);
            return control ? control->OnNotify(header) : 0;
        }
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (const auto control = StandardAt(item.hwndItem)) control->OnDrawItem(item);
            return TRUE;
        }
        case WM_CTLCOLORSTATIC: {
            const auto dc = reinterpret_cast<HDC>(wParam);
            const auto control = StandardAt(reinterpret_cast<HWND>(lParam));
            // Edit controls that are disabled or read-only send this message too; they keep the
            // default colours.
            if (!control || dynamic_cast<Editor*>(control.Get())) break;
            const COLORREF back =
                control->BackColor() ? *control->BackColor() : ColorBehind(control->Window());
            SetTextColor(dc, control->TextColor().value_or(GetSysColor(COLOR_BTNTEXT)));
            SetBkColor(dc, back);
            SetDCBrushColor(dc, back);
            // The stock brush paints in the colour just set on this DC, so there is no brush to
            // keep or delete.
            return reinterpret_cast<LRESULT>(GetStockObject(DC_BRUSH));
        }
        case WM_ERASEBKGND: {
            const RECT client = ClientRect(Window());
            // Passing the scroll origin makes the background move along with the controls.
            EraseBackground(reinterpret_cast<HDC>(wParam), scroller_.Origin(), {client.right, client.bottom});
            return TRUE;
        }
        case WM_HSCROLL:
        case WM_VSCROLL:
            scroller_.OnScroll(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam));
            return 0;
        case WM_MOUSEWHEEL:
            // A pane that does not scroll leaves the wheel to the default handling.
            if (!identity_.scrolls) break;
            scroller_.OnWheel(GET_WHEEL_DELTA_WPARAM(wParam));
            return 0;
    }
    return Default(message, wParam, lParam);
}

}  // namespace kit
