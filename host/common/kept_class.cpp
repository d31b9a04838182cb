/*
 * The constructor fetches the class object and registers that same object under its own class
 * identifier; the destructor takes the registration back.
 */
#include "host/common/kept_class.h"

#include "base/com_ptr.h"

KeptClass::KeptClass(const CLSID& clsid) {
    ComPtr<IUnknown> factory;
    if (FAILED(CoGetClassObject(clsid, CLSCTX_INPROC_SERVER, /*pvReserved=*/nullptr, IID_IUnknown,
                                factory.PutVoid())) ||
        FAILED(CoRegisterClassObject(clsid, factory.Get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE,
                                     &cookie_))) {
        // Zero tells the destructor that there is nothing to revoke.
        cookie_ = 0;
    }
}

KeptClass::~KeptClass() {
    if (cookie_) CoRevokeClassObject(cookie_);
}
