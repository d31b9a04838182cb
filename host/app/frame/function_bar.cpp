#include "host/app/frame/function_bar.h"

#include <numeric>

#include "base/handles.h"
#include "base/module.h"
#include "suite/commands.h"
#include "util/text/format.h"

namespace app {
namespace {

constexpr int kControlId = 200;
constexpr int kButtonCount = Command::LastBarButton - Command::FirstBarButton + 1;
constexpr DWORD kStyle = WS_VISIBLE | CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER | TBSTYLE_LIST;

}  // namespace

FunctionBar::FunctionBar(HWND frame, HFONT font)
    : bar_(frame, kControlId, ModuleInstance(), kStyle), font_(font), texts_(kButtonCount) {
    bar_.SetImageSize(0, 0);
    bar_.Create();
    SendMessageA(Window(), WM_SETFONT, reinterpret_cast<WPARAM>(font), /*redraw=*/FALSE);
    for (int key = 0; key < kButtonCount; ++key) {
        const ToolBarItem button{.text = "F", .command = Command::FirstBarButton + key};
        bar_.AddButtons(/*module=*/nullptr, {&button, 1}, /*autoSize=*/false);
    }
    ShowLabels("");
}

void FunctionBar::Place(int top, int width) {
    width_ = width;
    // Wine would copy what stood at its old place, which the frame's other parts may already have taken.
    SetWindowPos(Window(), /*hWndInsertAfter=*/nullptr, 0, top, width, kHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
    FitButtons();
}

ToolBarControl* FunctionBar::ShowLabels(std::string_view labels) {
    bool changed = false;
    for (int key = 0; key < kButtonCount; ++key) {
        const std::string label(labels.substr(0, labels.find('\n')));
        labels.remove_prefix(std::min(label.size() + 1, labels.size()));
        const std::string text = Format("F%d  %s", key + 1, label.c_str());
        if (std::exchange(texts_[key], text) != text) {
            bar_.SetButtonText(Command::FirstBarButton + key, text);
            changed = true;
        }
        bar_.DisableButton(Command::FirstBarButton + key);
    }
    // A new text makes the control fit its buttons to their texts again.
    if (changed) FitButtons();
    return &bar_;
}

// A short label leaves room for a long one: each button takes what its label needs, and what is left of
// the width is shared out evenly. Only a bar too narrow for every label shortens them all alike.
void FunctionBar::FitButtons() {
    std::vector<int> needs(kButtonCount);
    {
        const WindowDC dc(Window());
        const auto selected = SelectScoped(dc, font_);
        const int padding = LOWORD(SendMessageA(Window(), TB_GETPADDING, 0, 0));
        for (int key = 0; key < kButtonCount; ++key) {
            SIZE text{};
            GetTextExtentPoint32A(dc, texts_[key].data(), texts_[key].size(), &text);
            needs[key] = text.cx + padding + kTextMargin;
        }
    }
    const int needed = std::accumulate(needs.begin(), needs.end(), 0);
    const int spare = width_ - needed;
    bar_.SetButtonSize(width_ / kButtonCount, kHeight - 2);
    // Where the button after that many keys, which need so much, begins; the last ends where the bar does.
    const auto edge = [&](int keys, int need) {
        return spare >= 0 ? need + spare * keys / kButtonCount : MulDiv(need, width_, needed);
    };
    int needsBefore = 0;
    for (int key = 0; key < kButtonCount; ++key) {
        const int left = edge(key, needsBefore);
        needsBefore += needs[key];
        const TBBUTTONINFOA size{.cbSize = sizeof size,
                                 .dwMask = TBIF_SIZE,
                                 .cx = static_cast<WORD>(std::max(edge(key + 1, needsBefore) - left, 0))};
        SendMessageA(Window(), TB_SETBUTTONINFOA, Command::FirstBarButton + key,
                     reinterpret_cast<LPARAM>(&size));
    }
}

}  // namespace app
