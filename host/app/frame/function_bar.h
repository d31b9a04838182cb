// The twelve buttons at the foot of the frame, which say what F1 to F12 do in the active window.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "uikit/bars/tool_bar_control.h"

namespace app {

class FunctionBar {
public:
    static constexpr int kHeight = 28;

    FunctionBar(HWND frame, HFONT font);

    HWND Window() const { return bar_.GetHWND(); }
    void Place(int top, int width);
    // Takes twelve labels, each ended by a line feed, or none. The active window enables the buttons
    // through the control that this answers.
    ToolBarControl* ShowLabels(std::string_view labels);

private:
    // What a key needs beyond its text and the control's own padding to draw the text whole inside its raised
    // edges: with less, a key as narrow as its name loses the name's last character.
    static constexpr int kTextMargin = 4;

    void FitButtons();

    ToolBarControl bar_;
    HFONT font_;
    std::vector<std::string> texts_;
    int width_ = 0;
};

}  // namespace app
