// The strip at the top of a child window on which its tool bars lie.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "host/kit/window/com_part.h"
#include "suite/kit_window.h"

namespace kit {

// The tool bars are the plate's siblings, so their commands reach the window directly.
class ToolBarPlate : public ComPart<INPKitToolBarSite> {
public:
    using ComPart::ComPart;

    HWND __stdcall GetWindow() override { return window_; }
    int __stdcall AddBand(HWND toolBar, const char* text, int minWidth, int minHeight, int width,
                          HBITMAP background, int visible, int style, int index) override;
    int __stdcall AddRightBand(HWND toolBar, const char* text, HBITMAP background, int visible, int style,
                               int index) override;

    void Create(HWND parent);
    void Show(bool shown);
    // Places the plate and its tool bars across the parent, and answers the height they take.
    int Arrange();

private:
    struct Band {
        HWND toolBar;
        bool atRight;
    };
    int Add(Band band);

    HWND window_ = nullptr;
    std::vector<Band> bands_;
    bool shown_ = true;
    // Moving a tool bar repaints it and what lies behind it, so they stay while the width does.
    std::optional<std::pair<int, bool>> arranged_;  // width and shown
    int height_ = 0;
};

}  // namespace kit
