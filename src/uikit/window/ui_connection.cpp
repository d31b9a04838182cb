#include "uikit/window/ui_connection.h"

#include "base/bstr.h"

namespace {

template <class Interface>
ComPtr<Interface> Connect(const CLSID& connectorClass) {
    if (connectorClass == CLSID_NULL) return nullptr;
    return CreateComObject<INPUIConnector>(connectorClass, CLSCTX_ALL).As<Interface>();
}

}  // namespace

INPUIProperties* UIConnection::Properties() {
    if (!properties_) properties_ = Connect<INPUIProperties>(connectorClass_);
    return properties_.Get();
}

ComPtr<INPColorTable> UIConnection::Table(ComPtr<INPColorTable>& table, const CLSID& tableClass) {
    if (!table) table = Connect<INPColorTable>(tableClass);
    Bstr scheme;
    if (table && Properties() && Properties()->GetColorSchemeName(scheme.Put()) && SysStringLen(scheme) > 0)
        table->SetColorScheme(scheme);
    return table;
}
