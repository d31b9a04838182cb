// The four COM exports of a host DLL, driven by its table of classes. A DLL's exports.cpp defines
// ServedClasses and includes com_exports.h.
#pragma once

#include <span>

#include "base/com_object.h"

struct ServedClass {
    CLSID clsid;
    const char* description;
    // Makes the object that serves the interface and asks it for that interface. May throw.
    HRESULT (*create)(const IID& iid, void** out);
};

template <class Object>
HRESULT Serve(const IID& iid, void** out) {
    return MakeCom<Object>()->QueryInterface(iid, out);
}

HRESULT GetServedClass(std::span<const ServedClass> classes, const CLSID& clsid, const IID& iid, void** out);
HRESULT RegisterServedClasses(std::span<const ServedClass> classes);
HRESULT UnregisterServedClasses(std::span<const ServedClass> classes);
