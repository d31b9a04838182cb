// A window that shows a page on a grey surround, at a zoom, with scroll bars, framed while it has the focus.
#pragma once

#include <optional>

#include "host/engine/windows/page_image.h"

namespace engine {

class PageView {
public:
    PageView() = default;
    PageView(const PageView&) = delete;
    PageView& operator=(const PageView&) = delete;
    ~PageView();

    HWND Create(HWND parent, int id, DWORD style);
    // Null before Create, and once the window is destroyed.
    HWND Window() const { return window_; }

    void Show(std::optional<Page> page);
    bool HasPage() const { return page_.has_value(); }
    void SetZoom(int percent);
    // In pixels, with a strip of surround on each side; 0 without a page.
    SIZE SizeAt(int percent) const;
    // False for a key that does not scroll.
    bool ScrollByKey(int key);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    std::optional<LRESULT> Handle(UINT message, WPARAM wParam);
    void Paint();
    void Draw(HDC dc, SIZE client);
    void DrawFocus(HDC dc, SIZE client);
    void FitScrollBars();
    void Scroll(int bar, int request);
    void ScrollTo(int bar, int position);

    HWND window_ = nullptr;
    std::optional<Page> page_;
    std::optional<PageImage> image_;  // at this zoom, made when it is first shown
    int zoom_ = 100;
};

}  // namespace engine
