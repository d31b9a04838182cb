/*
 * Shows one page in a child window, with zoom, scroll bars and a focus frame. The window keeps a
 * pointer to its PageView, and Procedure passes messages through it to Handle. Show and SetZoom
 * drop an outdated picture and recompute the scroll bars; the next Draw builds the picture again.
 * The scroll position lives in the window's scroll bars alone: ScrollTo changes it there, and Draw
 * reads it back.
 */
#include "host/engine/windows/page_view.h"

#include <algorithm>
#include <cmath>

#include "base/guard.h"
#include "base/handles.h"
#include "base/module.h"

namespace engine {
namespace {

constexpr char kClassName[] = "KvPrintPreview";
constexpr double kSurround = 3;  // mm
constexpr int kLineStep = 32;    // pixels
constexpr int kLinesPerNotch = 3;
constexpr int kSmallestZoom = 10;
constexpr int kLargestZoom = 400;
constexpr int kFocusWidth = 2;  // pixels

double PixelsPerMm(int percent) { return USER_DEFAULT_SCREEN_DPI / kMmPerInch * percent / 100; }

SIZE ClientSize(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return {client.right, client.bottom};
}

}  // namespace

PageView::~PageView() {
    // Destroying the window sends WM_NCDESTROY, where Handle clears window_; if the parent has
    // destroyed it first, window_ is null already.
    if (window_) DestroyWindow(window_);
}

HWND PageView::Create(HWND parent, int id, DWORD style) {
    const WNDCLASSA description{.style = CS_HREDRAW | CS_VREDRAW,
                                .lpfnWndProc = Procedure,
                                .hInstance = ModuleInstance(),
                                .hCursor = LoadCursorA(nullptr, IDC_ARROW),
                                .lpszClassName = kClassName};
    // Registering fails once the class exists, which does no harm, since the window is then
    // created from the existing class.
    RegisterClassA(&description);
    window_ = CreateWindowExA(/*dwExStyle=*/0, kClassName, /*lpWindowName=*/"",
                              style | WS_CHILD | WS_VISIBLE | WS_BORDER, 0, 0, 0, 0, parent,
                              reinterpret_cast<HMENU>(id), ModuleInstance(), /*lpParam=*/nullptr);
    // Messages sent during creation arrive before this pointer is set and get default handling.
    // The object must not move while the window lives.
    if (window_) SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    return window_;
}

void PageView::Show(std::optional<Page> page) {
    page_ = std::move(page);
    image_.reset();
    FitScrollBars();
}

void PageView::SetZoom(int percent) {
    const int zoom = std::clamp(percent, kSmallestZoom, kLargestZoom);
    if (std::exchange(zoom_, zoom) != zoom) image_.reset();
    FitScrollBars();
}

// The size of the page with its surround on both sides. A4 at 100 percent, with 3.78 pixels per
// mm, gives (210 + 6) * 3.78, so 816 pixels across.
SIZE PageView::SizeAt(int percent) const {
    if (!page_) return {};
    const auto pixels = [percent](double mm) {
        return static_cast<long>((mm + 2 * kSurround) * PixelsPerMm(percent));
    };
    return {pixels(page_->size.width), pixels(page_->size.height)};
}

bool PageView::ScrollByKey(int key) {
    switch (key) {
        case VK_UP: Scroll(SB_VERT, SB_LINEUP); return true;
        case VK_DOWN: Scroll(SB_VERT, SB_LINEDOWN); return true;
        case VK_LEFT: Scroll(SB_HORZ, SB_LINELEFT); return true;
        case VK_RIGHT: Scroll(SB_HORZ, SB_LINERIGHT); return true;
        case VK_HOME: Scroll(SB_VERT, SB_TOP); return true;
        case VK_END: Scroll(SB_VERT, SB_BOTTOM); return true;
        default: return false;
    }
}

LRESULT PageView::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* view = reinterpret_cast<PageView*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    const auto result = view ? Guard([&] { return view->Handle(message, wParam); }) : std::nullopt;
    return result ? *result : DefWindowProcA(window, message, wParam, lParam);
}

std::optional<LRESULT> PageView::Handle(UINT message, WPARAM wParam) {
    switch (message) {
        case WM_PAINT: Paint(); return 0;
        case WM_SIZE: FitScrollBars(); return 0;
        case WM_HSCROLL: Scroll(SB_HORZ, LOWORD(wParam)); return 0;
        case WM_VSCROLL: Scroll(SB_VERT, LOWORD(wParam)); return 0;
        case WM_LBUTTONDOWN: SetFocus(window_); return 0;
        // The keys that scroll, turn the page and zoom come here only while it has the focus.
        case WM_SETFOCUS:
        case WM_KILLFOCUS: InvalidateRect(window_, /*lpRect=*/nullptr, /*bErase=*/FALSE); return 0;
        case WM_MOUSEWHEEL:
            // One notch has a delta of 120 and moves 96 pixels. Multiplying before dividing keeps
            // the part notches of fine wheels: 60 moves 48.
            ScrollTo(SB_VERT, GetScrollPos(window_, SB_VERT) -
                                  GET_WHEEL_DELTA_WPARAM(wParam) * kLinesPerNotch * kLineStep / WHEEL_DELTA);
            return 0;
        case WM_NCDESTROY:
            SetWindowLongPtrA(std::exchange(window_, nullptr), GWLP_USERDATA, 0);
            // No result, so that the default procedure also does its own cleanup.
            return std::nullopt;
        default: return std::nullopt;
    }
}

void PageView::Paint() {
    PAINTSTRUCT paint;
    const HDC screen = BeginPaint(window_, &paint);
    const ScopeExit end([&] { EndPaint(window_, &paint); });
    const SIZE client = ClientSize(window_);
    const UniqueDC buffer(CreateCompatibleDC(screen));
    const UniqueBitmap bitmap(CreateCompatibleBitmap(screen, client.cx, client.cy));
    if (!buffer || !bitmap) {
        Draw(screen, client);
        return DrawFocus(screen, client);
    }
    const auto selection = SelectScoped(buffer.get(), bitmap.get());
    Draw(buffer.get(), client);
    DrawFocus(buffer.get(), client);
    BitBlt(screen, 0, 0, client.cx, client.cy, buffer.get(), 0, 0, SRCCOPY);
}

void PageView::Draw(HDC dc, SIZE client) {
    const RECT all{0, 0, client.cx, client.cy};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    if (!page_) return;
    const double scale = PixelsPerMm(zoom_);
    const SIZE whole = SizeAt(zoom_);
    // A page smaller than the window is centred, a larger one is shifted by the scroll position.
    // With 1000 pixels of room and 816 needed, the paper starts at 11 + 92 = 103.
    const auto start = [&](int bar, long room, long needed) {
        return std::lround(kSurround * scale) +
               (room >= needed ? (room - needed) / 2 : -GetScrollPos(window_, bar));
    };
    const POINT corner{start(SB_HORZ, client.cx, whole.cx), start(SB_VERT, client.cy, whole.cy)};
    if (!image_) image_.emplace(*page_, scale);
    image_->Draw(dc, corner);
}

// A frame in the colour of a selection, over the page where it reaches the edge; a dotted focus rectangle
// would hardly show on the grey.
void PageView::DrawFocus(HDC dc, SIZE client) {
    if (GetFocus() != window_) return;
    RECT ring{0, 0, client.cx, client.cy};
    for (int line = 0; line < kFocusWidth; ++line) {
        FrameRect(dc, &ring, GetSysColorBrush(COLOR_HIGHLIGHT));
        InflateRect(&ring, -1, -1);
    }
}

void PageView::FitScrollBars() {
    if (!window_) return;
    // The room is worked out from the window, since the client area depends on the bars now shown.
    RECT frame{};
    GetWindowRect(window_, &frame);
    InflateRect(&frame, -GetSystemMetrics(SM_CXBORDER), -GetSystemMetrics(SM_CYBORDER));
    const SIZE whole = SizeAt(zoom_);
    SIZE room{frame.right - frame.left, frame.bottom - frame.top};
    // One bar takes room from the other direction and may make the second bar necessary. With 816
    // by 1000 pixels of room and a page of 816 by 1145, a vertical bar of 17 leaves 799 across, so
    // the horizontal one is needed too.
    const bool tooHigh = whole.cy > room.cy;
    if (tooHigh) room.cx -= GetSystemMetrics(SM_CXVSCROLL);
    if (whole.cx > room.cx) room.cy -= GetSystemMetrics(SM_CYHSCROLL);
    if (!tooHigh && whole.cy > room.cy) room.cx -= GetSystemMetrics(SM_CXVSCROLL);

    const auto fit = [this](int bar, long needed, long available) {
        // The range includes its last value, hence the - 1. With 1145 needed and 1000 available
        // the greatest position is 1144 - 1000 + 1 = 145. The position is left out of the mask, so
        // Windows keeps it and only brings it into the new range.
        const SCROLLINFO info{.cbSize = sizeof(SCROLLINFO),
                              .fMask = SIF_RANGE | SIF_PAGE,
                              .nMax = static_cast<int>(std::max(needed - 1, 0L)),
                              .nPage = static_cast<UINT>(std::max(available, 1L))};
        SetScrollInfo(window_, bar, &info, /*redraw=*/TRUE);
    };
    fit(SB_HORZ, whole.cx, room.cx);
    fit(SB_VERT, whole.cy, room.cy);
    InvalidateRect(window_, /*lpRect=*/nullptr, /*bErase=*/FALSE);
}

void PageView::Scroll(int bar, int request) {
    SCROLLINFO info{.cbSize = sizeof(SCROLLINFO), .fMask = SIF_ALL};
    if (!GetScrollInfo(window_, bar, &info)) return;
    const int pageStep = info.nPage;
    // The horizontal requests have the same values as the vertical ones, so one switch serves both
    // bars.
    switch (request) {
        case SB_LINEUP: return ScrollTo(bar, info.nPos - kLineStep);
        case SB_LINEDOWN: return ScrollTo(bar, info.nPos + kLineStep);
        case SB_PAGEUP: return ScrollTo(bar, info.nPos - pageStep);
        case SB_PAGEDOWN: return ScrollTo(bar, info.nPos + pageStep);
        case SB_TOP: return ScrollTo(bar, 0);
        // Windows cuts this down to the last position that still fills the window.
        case SB_BOTTOM: return ScrollTo(bar, info.nMax);
        // The position comes from GetScrollInfo because the message carries only 16 bits of it.
        case SB_THUMBTRACK: return ScrollTo(bar, info.nTrackPos);
    }
}

void PageView::ScrollTo(int bar, int position) {
    SetScrollPos(window_, bar, position, /*bRedraw=*/TRUE);
    InvalidateRect(window_, /*lpRect=*/nullptr, /*bErase=*/FALSE);
}

}  // namespace engine
