// ComPtr owns one reference to anything with AddRef and Release.
#pragma once

#include <cstddef>
#include <utility>

#include "base/guid.h"

template <class T>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(std::nullptr_t) {}
    // Takes a reference of its own.
    explicit ComPtr(T* object) : object_(object) {
        if (object_) object_->AddRef();
    }
    ComPtr(const ComPtr& other) : ComPtr(other.object_) {}
    ComPtr(ComPtr&& other) noexcept : object_(other.Detach()) {}
    template <class Derived>
    ComPtr(ComPtr<Derived> other) : object_(other.Detach()) {}
    ComPtr& operator=(ComPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~ComPtr() { Reset(); }

    // Takes over the caller's reference.
    static ComPtr Adopt(T* object) {
        ComPtr pointer;
        pointer.object_ = object;
        return pointer;
    }

    T* Get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

    void Reset() {
        if (T* object = Detach()) object->Release();
    }
    [[nodiscard]] T* Detach() { return std::exchange(object_, nullptr); }

    // The address for an out argument; what was held is released first.
    T** Put() {
        Reset();
        return &object_;
    }
    void** PutVoid() { return reinterpret_cast<void**>(Put()); }

    // Hands out a new reference: S_OK, or E_FAIL with null when nothing is held.
    template <class Base>
    HRESULT CopyTo(Base** out) const {
        if (!out) return E_POINTER;
        *out = ComPtr(*this).Detach();
        return object_ ? S_OK : E_FAIL;
    }

    // The object's other interface, or null.
    template <class Other>
    ComPtr<Other> As(const IID& iid = IidOf<Other>()) const {
        ComPtr<Other> other;
        if (object_) object_->QueryInterface(iid, other.PutVoid());
        return other;
    }

private:
    T* object_ = nullptr;
};

// A new object of a registered class, or null when it cannot be made.
template <class Interface>
ComPtr<Interface> CreateComObject(const CLSID& clsid, DWORD context = CLSCTX_INPROC_SERVER,
                                  const IID& iid = IidOf<Interface>()) {
    ComPtr<Interface> object;
    CoCreateInstance(clsid, /*pUnkOuter=*/nullptr, context, iid, object.PutVoid());
    return object;
}
