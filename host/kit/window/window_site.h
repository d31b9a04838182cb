// Passes on what a window's controls ask of it.
#pragma once

#include "host/common/hosted_control.h"

namespace kit {

class WindowShell;

class WindowSite final : public ControlSite {
public:
    explicit WindowSite(WindowShell& shell) : shell_(shell) {}

    int RaiseEvent(const std::string& name, int eventCode, void* notifyData) override;
    bool LoadValue(const std::string& name, bool wantPosition, VARIANT* value, INPKitCell* cell) override;
    bool StoreValue(const std::string& name, VARIANT* value, const std::string& next, int key) override;
    void FocusArrived(const std::string& name) override;
    void MoveFocusOn(HWND from, bool forward) override;
    void ScrollIntoView(HWND control, const RECT& rect) override;
    // Without a name it shows the menu of the window as a whole.
    void ShowContextMenu(const std::string& name, POINT at) override;
    void SizeChanged() override;

private:
    WindowShell& shell_;
};

}  // namespace kit
