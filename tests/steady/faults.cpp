/*
 * Makes faults by swapping function pointers, either in the import table of KvVelnir.dll or in the
 * virtual table of a COM class. Running a Fault first notes what the replacement is to act on,
 * then swaps the pointer and returns a handle that writes the earlier pointer back when its last
 * copy goes. The import replacements pass calls that do not concern them to the real function and
 * count the others in faultsMet. What they act on lies in single variables here, so a second fault
 * of the same kind overrides the first.
 */
#include "tests/steady/faults.h"

#include <winspool.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace {

// A view, not a copy: the name must outlive the fault. Each fault made by ReplaceImport sets it
// anew, even one that does not go by a name.
std::string_view missingName;

// The tables may lie in read-only pages, so the slot is opened for the write and then gets its
// former protection back.
void* Exchange(void** slot, void* function) {
    DWORD protection = 0;
    VirtualProtect(slot, sizeof *slot, PAGE_EXECUTE_READWRITE, &protection);
    void* const previous = std::exchange(*slot, function);
    VirtualProtect(slot, sizeof *slot, protection, &protection);
    return previous;
}

// Where the add-in keeps the address of a function of Windows.
void** ImportSlot(std::string_view function) {
    // A module handle is the address where the image starts, and the offsets in its headers count
    // from there. The reference taken here is kept, so the slot stays mapped.
    auto* const image = reinterpret_cast<char*>(LoadLibraryA("KvVelnir.dll"));
    const auto* headers =
        reinterpret_cast<IMAGE_NT_HEADERS*>(image + reinterpret_cast<IMAGE_DOS_HEADER*>(image)->e_lfanew);
    const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (auto* library = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(image + imports); library->Name;
         ++library) {
        // Two tables run side by side: this one keeps the names, while FirstThunk holds the
        // addresses that calls go through. Index i in one is therefore index i in the other.
        // Imports by ordinal have no name to compare.
        const auto* names = reinterpret_cast<DWORD*>(image + library->OriginalFirstThunk);
        for (int i = 0; names[i]; ++i) {
            if (!IMAGE_SNAP_BY_ORDINAL(names[i]) &&
                function == image + names[i] + offsetof(IMAGE_IMPORT_BY_NAME, Name))
                return reinterpret_cast<void**>(image + library->FirstThunk) + i;
        }
    }
    throw std::logic_error("the add-in does not import " + std::string(function));
}

// The slot is looked up when the fault is run, not when it is made. The cast hides any mismatch,
// so the replacement must have the exact signature and calling convention of the function.
template <class Function>
Fault ReplaceImport(const char* function, Function* replacement, std::string_view missing = {}) {
    return [=] {
        missingName = missing;
        return ReplaceFunction(ImportSlot(function), reinterpret_cast<void*>(replacement));
    };
}

// Compares only the end, so that a bare file name also matches a full path; case counts. Each
// match raises faultsMet, so ask once per call.
bool IsMissing(std::string_view name) {
    const bool missing = name.ends_with(missingName);
    faultsMet += missing;
    return missing;
}

CLSID missingClass;

HRESULT WINAPI CreateOtherClass(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid, void** out) {
    if (clsid != missingClass) return CoCreateInstance(clsid, outer, context, iid, out);
    ++faultsMet;
    *out = nullptr;
    return REGDB_E_CLASSNOTREG;
}

HMODULE WINAPI LoadOtherLibrary(const char* path) { return IsMissing(path) ? nullptr : LoadLibraryA(path); }

LSTATUS WINAPI QueryOtherValue(HKEY key, const char* name, DWORD* reserved, DWORD* type, BYTE* data,
                               DWORD* size) {
    // A null name asks for the key's default value and goes straight to the real function, since a
    // string_view cannot be made from null.
    return name && IsMissing(name) ? ERROR_FILE_NOT_FOUND
                                   : RegQueryValueExA(key, name, reserved, type, data, size);
}

std::string givenValue;

// Keeps the registry's protocol for sizes. For the value "abcd", needed is 5 with the terminator:
// a call without a buffer succeeds and reports 5, and a buffer of 4 gets ERROR_MORE_DATA, also
// with 5.
LSTATUS WINAPI QueryGivenValue(HKEY key, const char* name, DWORD* reserved, DWORD* type, BYTE* data,
                               DWORD* size) {
    if (!name || !IsMissing(name)) return RegQueryValueExA(key, name, reserved, type, data, size);
    const DWORD needed = givenValue.size() + 1;
    if (type) *type = REG_SZ;
    if (!size) return data ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
    const bool fits = *size >= needed;
    if (data && fits) std::memcpy(data, givenValue.c_str(), needed);
    *size = needed;
    return data && !fits ? ERROR_MORE_DATA : ERROR_SUCCESS;
}

BOOL WINAPI ListNoPrinters(DWORD, char*, DWORD, BYTE*, DWORD, DWORD* needed, DWORD* count) {
    ++faultsMet;
    *needed = *count = 0;
    return TRUE;
}

std::string heldLibrary;
std::vector<StringRange> heldStrings;

int WINAPI LoadHeldString(HINSTANCE module, UINT id, wchar_t* buffer, int size) {
    const auto holds = [id](const StringRange& range) { return id >= range.first && id <= range.last; };
    // The handle is looked up at each call, so the library may be loaded after the fault is in
    // place. Without the first test, a null module would equal the null handle of a library not
    // yet loaded.
    if (!module || module != GetModuleHandleA(heldLibrary.c_str()) || std::ranges::any_of(heldStrings, holds))
        return LoadStringW(module, id, buffer, size);
    ++faultsMet;
    // Asked for no characters, the caller gets a pointer in place of a text.
    if (buffer && size > 0) *buffer = L'\0';
    return 0;
}

using ValueReading = int(__stdcall*)(ITodokedeDataStore*, const ItemKey*, VARIANT*, StoreItemInfo*);
using InfoReading = int(__stdcall*)(ITodokedeDataStore*, const ItemKey*, StoreItemInfo*);

struct StatedItem {
    int item;
    ItemState state;
    ValueReading readValue;
    InfoReading readInfo;
} stated;

// Changes only the state, and only after a successful read of the stated item; the value and the
// result stay those of the real store.
int StateOf(int read, const ItemKey* key, StoreItemInfo* info) {
    if (read && key && info && key->item == stated.item) {
        ++faultsMet;
        info->state = stated.state;
    }
    return read;
}

int __stdcall ReadValueInState(ITodokedeDataStore* store, const ItemKey* key, VARIANT* value,
                               StoreItemInfo* info) {
    return StateOf(stated.readValue(store, key, value, info), key, info);
}

int __stdcall ReadInfoInState(ITodokedeDataStore* store, const ItemKey* key, StoreItemInfo* info) {
    return StateOf(stated.readInfo(store, key, info), key, info);
}

}  // namespace

// The handle's pointer is the replaced function itself, which ItemInState reads with get(). Two
// faults on one slot must end in reverse order: if the first ended first, the second would then
// put the first's replacement back.
std::shared_ptr<void> ReplaceFunction(void** slot, void* replacement) {
    return {Exchange(slot, replacement), [slot](void* real) { Exchange(slot, real); }};
}

Fault NoClass(const CLSID& clsid) {
    return [=] {
        missingClass = clsid;
        return ReplaceImport("CoCreateInstance", CreateOtherClass)();
    };
}

Fault NoLibrary(const char* fileName) { return ReplaceImport("LoadLibraryA", LoadOtherLibrary, fileName); }

Fault NoSetting(const char* name) { return ReplaceImport("RegQueryValueExA", QueryOtherValue, name); }

Fault Setting(const char* name, std::string value) {
    return [=] {
        givenValue = value;
        return ReplaceImport("RegQueryValueExA", QueryGivenValue, name)();
    };
}

Fault NoPrinters() { return ReplaceImport("EnumPrintersA", ListNoPrinters); }

Fault LibraryHoldingOnly(const char* fileName, std::vector<StringRange> strings) {
    return [=] {
        heldLibrary = fileName;
        heldStrings = strings;
        return ReplaceImport("LoadStringW", LoadHeldString)();
    };
}

Fault ItemInState(const IID& store, int item, ItemState state) {
    return [=]() -> std::shared_ptr<void> {
        const auto object = CreateComObject<ITodokedeDataStore>(kDataStoreClass, CLSCTX_INPROC_SERVER, store);
        const auto values = ReplaceFunction(VirtualSlot(object.Get(), &ITodokedeDataStore::GetValue),
                                            reinterpret_cast<void*>(ReadValueInState));
        const auto infos = ReplaceFunction(VirtualSlot(object.Get(), &ITodokedeDataStore::GetItemInfo),
                                           reinterpret_cast<void*>(ReadInfoInState));
        // The real functions are known only after both swaps, so no read of the store may come in
        // before this line.
        stated = {item, state, reinterpret_cast<ValueReading>(values.get()),
                  reinterpret_cast<InfoReading>(infos.get())};
        return std::make_shared<std::pair<std::shared_ptr<void>, std::shared_ptr<void>>>(values, infos);
    };
}
