// Included once by each host DLL, in the file that defines ServedClasses.
#pragma once

#include "host/common/com_server.h"

std::span<const ServedClass> ServedClasses();

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** out) {
    return GetServedClass(ServedClasses(), clsid, iid, out);
}
STDAPI DllRegisterServer() { return RegisterServedClasses(ServedClasses()); }
STDAPI DllUnregisterServer() { return UnregisterServedClasses(ServedClasses()); }

// The host's DLLs register window classes and keep state for the whole process, so they stay.
STDAPI DllCanUnloadNow() { return S_FALSE; }
