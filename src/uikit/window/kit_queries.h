// Finding the kit's controls by name, and reading their names.
#pragma once

#include <string>
#include <string_view>

#include "base/bstr.h"
#include "base/com_ptr.h"
#include "suite/kit_window.h"

// E_FAIL, with null, when there is no kit object or no such control; else the control's own answer.
HRESULT QueryKitControl(INPKitWindowForm* kit, std::string_view name, const IID& iid, void** control);

// New event arguments that name nothing yet; null when the kit cannot make them.
ComPtr<INPKitEventArgs> CreateKitEventArgs();

// The name of a control, or the name in event arguments.
template <class Named>
std::string KitNameOf(Named& named) {
    Bstr name;
    named.GetName(name.Put());
    return name.Text();
}
