#include "host/app/frame/function_bar.h"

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
    : bar_(frame, kControlId, ModuleInstance(), kStyle), texts_(kButtonCount) {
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
    bar_.SetButtonSize(width / kButtonCount, kHeight - 2);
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
    if (changed) bar_.SetButtonSize(width_ / kButtonCount, kHeight - 2);
    return &bar_;
}

}  // namespace app
