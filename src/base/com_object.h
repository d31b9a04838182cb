// The reference count and IUnknown of our COM objects. An object starts at count 0, takes its first
// reference from whoever made it, and deletes itself when the last one goes.
#pragma once

#include <tuple>
#include <utility>

#include "base/com_ptr.h"
#include "base/module.h"

// A count that keeps the module loaded while it is above 0.
class NPComRoot {
public:
    ULONG AddRef() {
        if (count_ == 0) LockModule();
        return ++count_;
    }
    ULONG Release() {
        if (count_ == 1) UnlockModule();
        return --count_;
    }

private:
    ULONG count_ = 0;
};

// A count for objects that never outlive an owner which holds the module.
class PlainCount {
public:
    ULONG AddRef() { return ++count_; }
    ULONG Release() { return --count_; }

private:
    ULONG count_ = 0;
};

template <class Count, class... Interfaces>
class CountedObject : public Interfaces... {
public:
    CountedObject() = default;
    CountedObject(const CountedObject&) = delete;
    CountedObject& operator=(const CountedObject&) = delete;
    virtual ~CountedObject() = default;

    HRESULT __stdcall QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        *out = iid == IID_IUnknown ? Identity() : FindInterface(iid);
        if (!*out) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG __stdcall AddRef() override { return count_.AddRef(); }
    ULONG __stdcall Release() override {
        const ULONG left = count_.Release();
        if (left == 0) delete this;
        return left;
    }

    IUnknown* Identity() { return static_cast<std::tuple_element_t<0, std::tuple<Interfaces...>>*>(this); }

protected:
    // Override where the identifiers that an object answers to are known only at run time.
    virtual void* FindInterface(const IID& iid) {
        void* found = nullptr;
        ((found = found ? found : Match<Interfaces>(iid)), ...);
        return found;
    }

private:
    template <class Interface>
    void* Match(const IID& iid) {
        return iid == IidOf<Interface>() ? static_cast<Interface*>(this) : nullptr;
    }

    Count count_;
};

template <class... Interfaces>
using ComObject = CountedObject<NPComRoot, Interfaces...>;

template <class Object, class... Arguments>
ComPtr<Object> MakeCom(Arguments&&... arguments) {
    return ComPtr<Object>(new Object(std::forward<Arguments>(arguments)...));
}
