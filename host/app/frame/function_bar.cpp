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
        const std::string text =
            label.empty() ? Format("F%d", key + 1) : Format("F%d  %s", key + 1, label.c_str());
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
// the width is shared out evenly. A bar too narrow for every label shortens the labels, each by its share,
// and keeps the names of the keys.
void FunctionBar::FitButtons() {
    std::vector<int> needs(kButtonCount);
    std::vector<int> names(kButtonCount);
    {
        const WindowDC dc(Window());
        const auto selected = SelectScoped(dc, font_);
        const int padding = LOWORD(SendMessageA(Window(), TB_GETPADDING, 0, 0)) + kTextMargin;
        const auto width = [&](std::string_view text) {
            SIZE size{};
            GetTextExtentPoint32A(dc, text.data(), text.size(), &size);
            return size.cx + padding;
        };
        for (int key = 0; key < kButtonCount; ++key) {
            needs[key] = width(texts_[key]);
            names[key] = width(texts_[key].substr(0, texts_[key].find(' ')));
        }
    }
    const int needed = std::accumulate(needs.begin(), needs.end(), 0);
    const int named = std::accumulate(names.begin(), names.end(), 0);
    // Where the button after that many keys begins, whose texts need so much and their names so much; the
    // last ends where the bar does.
    int need = 0, name = 0;
    const auto edge = [&](int keys) {
        if (needed <= width_) return need + (width_ - needed) * keys / kButtonCount;
        if (named < needed && named <= width_)
            return name + MulDiv(need - name, width_ - named, needed - named);
        return MulDiv(need, width_, needed);
    };
    bar_.SetButtonSize(width_ / kButtonCount, kHeight - 2);
    for (int key = 0; key < kButtonCount; ++key) {
        const int left = edge(key);
        need += needs[key];
        name += names[key];
        const TBBUTTONINFOA size{.cbSize = sizeof size,
                                 .dwMask = TBIF_SIZE,
                                 .cx = static_cast<WORD>(std::max(edge(key + 1) - left, 0))};
        SendMessageA(Window(), TB_SETBUTTONINFOA, Command::FirstBarButton + key,
                     reinterpret_cast<LPARAM>(&size));
    }
}

}  // namespace app
