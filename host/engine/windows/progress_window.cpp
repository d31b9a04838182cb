#include "host/engine/windows/progress_window.h"

namespace engine {
namespace {

constexpr int kLayout = 230;

}  // namespace

ProgressWindow::ProgressWindow(ICancelDialogManager& progress, bool forPreview)
    : NPKitWindow(kLayout, ModuleInstance()), progress_(progress), forPreview_(forPreview) {}

bool ProgressWindow::Initialize() {
    SetCaptionText(forPreview_ ? "印刷プレビュー" : "印刷");
    return true;
}

CommandMap ProgressWindow::Commands() {
    static const CommandMapEntry kRows[] = {
        OnControl("Push_PrintCancel1", Event::Click, &ProgressWindow::OnCancel),
    };
    return kRows;
}

bool ProgressWindow::HasCommandHandler(const CommandMessage& message) {
    return HasMatchingRow(Commands(), message);
}

bool ProgressWindow::DispatchCommand(const CommandMessage& message, int* result) {
    return RunMatchingRow(Commands(), *this, message, result);
}

}  // namespace engine
