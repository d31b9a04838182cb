// While it lives, this process gets the given object whenever it creates the class. A null object makes
// the creation fail.
#pragma once

#include "base/class_factory.h"

class StandIn {
public:
    StandIn(const CLSID& clsid, IUnknown* object) {
        CoRegisterClassObject(clsid, MakeCom<Factory>(object).Get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE,
                              &cookie_);
    }
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;
    ~StandIn() { CoRevokeClassObject(cookie_); }

private:
    class Factory : public ClassFactory {
    public:
        explicit Factory(IUnknown* object) : object_(object) {}
        HRESULT __stdcall CreateInstance(IUnknown*, REFIID iid, void** out) override {
            *out = nullptr;
            return object_ ? object_->QueryInterface(iid, out) : E_FAIL;
        }

    private:
        ComPtr<IUnknown> object_;
    };

    DWORD cookie_ = 0;
};
