// The scroll bars of a window whose content may be larger than it is.
#pragma once

#include "base/win32.h"

namespace kit {

class Scroller {
public:
    // The point of the content that lies at the window's top left corner.
    POINT Origin() const { return origin_; }

    // Shows the bars that the content needs. The origin may change; nothing is moved.
    void Fit(HWND window, SIZE content);
    // These move what the window shows, with its children.
    void OnScroll(int bar, int request);
    void OnWheel(int delta);
    // The rectangle is in client coordinates.
    void Reveal(const RECT& rect);

private:
    POINT Clamped(POINT origin) const;
    void ScrollTo(POINT origin);

    HWND window_ = nullptr;
    SIZE content_{};
    SIZE view_{};
    POINT origin_{};
    SCROLLINFO bars_[2]{};  // as last set, horizontal and vertical
};

}  // namespace kit
