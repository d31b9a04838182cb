// How the suite's windows look: the user-interface properties and the one colour scheme.
#pragma once

#include "base/com_object.h"
#include "suite/common_services.h"

namespace services {

class UIConnector : public ComObject<INPUIConnector, INPUIProperties, INPColorTable> {
public:
    int __stdcall GetWindowSwitch() override { return 0; }
    int __stdcall GetControlSwitchA() override { return 0; }
    int __stdcall GetControlSwitchB() override { return 0; }
    HICON __stdcall GetWindowIcon() override { return nullptr; }
    int __stdcall GetControlValue() override { return 0; }
    int __stdcall GetControlValueEx() override { return 0; }
    int __stdcall HasToolBarPlate() override { return 1; }
    int __stdcall ShowsToolBarPlate() override { return 1; }
    int __stdcall GetColorSchemeName(BSTR* name) override;
    int __stdcall IsPrintAllowed() override { return 1; }
    int __stdcall IsCommand817Allowed() override { return 1; }
    int __stdcall IsCommand820Allowed() override { return 1; }
    // Plain buttons: the function bar already names the keys.
    int __stdcall GetToolBarImageMode() override { return 0; }

    // Every table has the same colours.
    int __stdcall GetColor(const char* table, int colorId, COLORREF* color) override;
    int __stdcall SetColorScheme(BSTR name) override { return SysStringLen(name) == 0; }
};

}  // namespace services
