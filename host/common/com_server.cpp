/*
 * Serves COM classes from a DLL's table and writes or removes their registry entries.
 * GetServedClass finds the row and makes a factory for it, whose CreateInstance calls the row's
 * create function. That call may throw, so it runs inside GuardResult, as the registry work does.
 */
#include "host/common/com_server.h"

#include <olectl.h>

#include <algorithm>

#include "base/class_factory.h"
#include "base/guard.h"

namespace {

class ServedClassFactory : public ClassFactory {
public:
    explicit ServedClassFactory(const ServedClass& served) : served_(served) {}

    HRESULT __stdcall CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        // Aggregation is refused before create runs; out is already null by then.
        if (outer) return CLASS_E_NOAGGREGATION;
        return GuardResult([&] { return served_.create(iid, out); });
    }

private:
    // Refers into the caller's table, which must outlive the factory.
    const ServedClass& served_;
};

std::string KeyOf(const ServedClass& served) { return "CLSID\\" + GuidText(served.clsid); }

bool WriteText(const std::string& key, const char* name, const char* text) {
    // A null name sets the key's default value. The length counts the terminating null, as REG_SZ
    // data should.
    return RegSetKeyValueA(HKEY_CLASSES_ROOT, key.c_str(), name, REG_SZ, text, lstrlenA(text) + 1) ==
           ERROR_SUCCESS;
}

}  // namespace

HRESULT GetServedClass(std::span<const ServedClass> classes, const CLSID& clsid, const IID& iid, void** out) {
    const auto served = std::ranges::find(classes, clsid, &ServedClass::clsid);
    if (served == classes.end()) return CLASS_E_CLASSNOTAVAILABLE;
    // QueryInterface takes the caller's reference before the temporary pointer releases its own.
    return GuardResult([&] { return MakeCom<ServedClassFactory>(*served)->QueryInterface(iid, out); });
}

HRESULT RegisterServedClasses(std::span<const ServedClass> classes) {
    return GuardResult([&] {
        char path[MAX_PATH];
        GetModuleFileNameA(ModuleInstance(), path, MAX_PATH);
        for (const ServedClass& served : classes) {
            const std::string server = KeyOf(served) + "\\InProcServer32";
            // Stops at the first failure; entries already written stay.
            if (!WriteText(KeyOf(served), nullptr, served.description) || !WriteText(server, nullptr, path) ||
                !WriteText(server, "ThreadingModel", "Apartment")) {
                return SELFREG_E_CLASS;
            }
        }
        return S_OK;
    });
}

HRESULT UnregisterServedClasses(std::span<const ServedClass> classes) {
    return GuardResult([&] {
        // Results are ignored, so an absent key does not make unregistering fail.
        for (const ServedClass& served : classes) RegDeleteTreeA(HKEY_CLASSES_ROOT, KeyOf(served).c_str());
        return S_OK;
    });
}
