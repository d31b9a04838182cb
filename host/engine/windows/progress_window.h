// The window that shows how a print is getting on. The progress manager opens it and fills its labels.
#pragma once

#include "suite/print_callbacks.h"
#include "uikit/window/command_map.h"

namespace engine {

class ProgressWindow : public NPKitWindow {
public:
    ProgressWindow(ICancelDialogManager& progress, bool forPreview);

    bool Initialize() override;
    bool HasCommandHandler(const CommandMessage& message) override;
    bool DispatchCommand(const CommandMessage& message, int* result) override;

private:
    static CommandMap Commands();
    void OnCancel() { progress_.ConfirmCancel(); }

    // Not counted: releasing a reference to the manager would destroy this window.
    ICancelDialogManager& progress_;
    const bool forPreview_;
};

}  // namespace engine
