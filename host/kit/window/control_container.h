// A window's controls, as the add-in reaches them by name.
#pragma once

#include "host/kit/window/com_part.h"
#include "suite/kit_controls.h"

namespace kit {

class WindowShell;

class ControlContainer : public ComPart<INPKitControls, INPKitControlEvents> {
public:
    ControlContainer(IUnknown& form, WindowShell& shell) : ComPart(form), shell_(shell) {}

    HRESULT __stdcall SetInnerWindow(int handle) override;
    HRESULT __stdcall SetControlState(int handle, BSTR name, int visible) override;
    HRESULT __stdcall ApplyEvent(INPKitEventArgs* control, RefreshMode mode) override;
    HRESULT __stdcall RefreshControl(BSTR name, RefreshMode mode) override;
    // No control here has rows or indexes.
    HRESULT __stdcall UpdateByRow(BSTR name, int, int, int, RefreshMode mode) override {
        return RefreshControl(name, mode);
    }
    HRESULT __stdcall UpdateByIndex(BSTR name, int, int, int, RefreshMode mode) override {
        return RefreshControl(name, mode);
    }
    HRESULT __stdcall EnumControls(int handle, INPKitControlEnum** controls) override;
    HRESULT __stdcall GetFocusedControl(INPKitControl** control) override;
    HRESULT __stdcall GetAffectedArea(INPKitEventArgs* control, INPKitLayoutCell* cells, RECT* area) override;
    HRESULT __stdcall GetItemCaption(int handle, BSTR* caption) override;

    HRESULT __stdcall PostEvent(INPKitEventArgs* control, int reserved) override;
    HRESULT __stdcall EndEdit() override;
    HRESULT __stdcall GetFocusedEvent(INPKitEventArgs** control) override;

private:
    HRESULT Refresh(const std::string& name, RefreshMode mode);

    WindowShell& shell_;
};

}  // namespace kit
