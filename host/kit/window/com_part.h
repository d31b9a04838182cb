// A COM object that is a member of another, and lives by that one's count.
#pragma once

#include "base/com_ptr.h"

namespace kit {

template <class First, class... Others>
class ComPart : public First, public Others... {
public:
    explicit ComPart(IUnknown& whole) : whole_(whole) {}

    HRESULT __stdcall QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        *out = iid == IID_IUnknown || iid == First::kIid ? static_cast<First*>(this) : nullptr;
        ((*out = iid == Others::kIid ? static_cast<Others*>(this) : *out), ...);
        if (!*out) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG __stdcall AddRef() override { return whole_.AddRef(); }
    ULONG __stdcall Release() override { return whole_.Release(); }

protected:
    IUnknown& Whole() const { return whole_; }

private:
    IUnknown& whole_;
};

}  // namespace kit
