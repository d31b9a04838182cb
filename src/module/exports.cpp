// The entry points of KvVelnir.dll.
#include "base/guard.h"
#include "module/add_in_factory.h"
#include "module/registration.h"
#include "suite/add_in.h"
#include "uikit/native/theme.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*) {
    // Only the process attach is handled, so the notices for each thread can be switched off.
    if (reason == DLL_PROCESS_ATTACH) DisableThreadLibraryCalls(instance);
    return TRUE;
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** out) {
    if (!out) return E_POINTER;
    if (iid != IID_IUnknown && iid != IID_IClassFactory) return E_NOINTERFACE;
    *out = nullptr;
    if (clsid != kTodokedeAddInClass) return E_FAIL;
    // Not in DllMain, where no library may be loaded.
    LoadThemeLibrary();
    // The factory is a temporary. The reference that QueryInterface hands out keeps it alive after
    // this expression, and if the query fails it is gone at once.
    return Guard([&] { return SUCCEEDED(MakeCom<CFTodokedeAddIn>()->QueryInterface(iid, out)); }) ? S_OK
                                                                                                  : E_FAIL;
}

// S_FALSE keeps the library loaded while its lock count is above zero.
STDAPI DllCanUnloadNow() { return ModuleLockCount() == 0 ? S_OK : S_FALSE; }

STDAPI DllRegisterServer() { return GuardResult(RegisterModule); }

STDAPI DllUnregisterServer() { return GuardResult(UnregisterModule); }
