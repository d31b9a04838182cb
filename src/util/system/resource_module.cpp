#include "util/system/resource_module.h"

#include "base/bstr.h"

std::string LoadModuleString(HMODULE module, int id) {
    if (!module) return {};
    // Asked for no characters, Windows points to the string in the resource, however long it is.
    const wchar_t* text = nullptr;
    const int length = LoadStringW(module, id, reinterpret_cast<wchar_t*>(&text), /*cchBufferMax=*/0);
    return length > 0 ? ToAnsi(std::wstring_view(text, length)) : std::string();
}

bool NPResModule::Load(const std::string& fileName) {
    library_.reset();
    if (!fileName.empty()) library_.reset(LoadLibraryA(fileName.c_str()));
    return library_ != nullptr;
}

bool NPResModule::Free() {
    if (library_ && !FreeLibrary(library_.get())) return false;
    library_.release();
    return true;
}
