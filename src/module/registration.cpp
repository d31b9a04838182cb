/*
 * Registers and unregisters the module from one table of keys and values. Registration writes the
 * rows from first to last, and removal walks them backwards, because RegDeleteKeyA refuses a key
 * that still has subkeys.
 */
#include "module/registration.h"

#include <olectl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/module.h"
#include "suite/add_in.h"
#include "util/files/locations.h"

namespace {

constexpr char kDescription[] = "ノクセル会計 消費税申告届出書UIモジュール";
constexpr char kProgId[] = "Korvash.TodokedeAddIn";
constexpr const char* kDefaultValue = nullptr;

struct RegistrationRow {
    std::string key;
    const char* name;
    std::string text;
};

// A key comes before its subkeys.
std::vector<RegistrationRow> Rows() {
    const std::string clsid = GuidText(kTodokedeAddInClass);
    const std::string classKey = "CLSID\\" + clsid;
    const std::string serverKey = classKey + "\\InProcServer32";
    return {
        {classKey, kDefaultValue, kDescription},
        {serverKey, kDefaultValue, GetModulePath(ModuleInstance())},
        {serverKey, "ThreadingModel", "Apartment"},
        {classKey + "\\ProgID", kDefaultValue, kProgId},
        {kProgId, kDefaultValue, kDescription},
        {std::string(kProgId) + "\\CLSID", kDefaultValue, clsid},
    };
}

// Only the module's path can be empty, when it could not be told.
bool Write(const RegistrationRow& row) {
    // REG_SZ data must include the terminating zero, hence the size plus one.
    return !row.text.empty() && RegSetKeyValueA(HKEY_CLASSES_ROOT, row.key.c_str(), row.name, REG_SZ,
                                                row.text.c_str(), row.text.size() + 1) == ERROR_SUCCESS;
}

}  // namespace

HRESULT RegisterModule() {
    // all_of stops at the first row that fails; the removal then clears what the earlier rows
    // wrote, and its own result does not matter.
    if (std::ranges::all_of(Rows(), Write)) return S_OK;
    UnregisterModule();
    return SELFREG_E_CLASS;
}

HRESULT UnregisterModule() {
    HRESULT result = S_OK;
    const std::vector<RegistrationRow> rows = Rows();
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        // A failure is noted but does not end the loop, so the remaining keys are still tried.
        if (RegDeleteKeyA(HKEY_CLASSES_ROOT, row->key.c_str()) != ERROR_SUCCESS) result = S_FALSE;
    }
    return result;
}
