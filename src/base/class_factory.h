// The part of IClassFactory that every factory shares; a subclass supplies CreateInstance.
#pragma once

#include "base/com_object.h"

class ClassFactory : public ComObject<IClassFactory> {
public:
    HRESULT __stdcall LockServer(BOOL lock) override {
        lock ? LockModule() : UnlockModule();
        return S_OK;
    }
};
