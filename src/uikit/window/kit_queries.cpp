#include "uikit/window/kit_queries.h"

HRESULT QueryKitControl(INPKitWindowForm* kit, std::string_view name, const IID& iid, void** control) {
    *control = nullptr;
    ComPtr<IUnknown> found;
    if (kit) kit->GetControl(Bstr(name), found.Put());
    return found ? found->QueryInterface(iid, control) : E_FAIL;
}

ComPtr<INPKitEventArgs> CreateKitEventArgs() {
    return CreateComObject<INPKitEventArgs>(kKitEventArgsClass, CLSCTX_ALL);
}
