/*
 * Creates a uniquely named key under HKEY_CURRENT_USER and has Windows redirect the chosen root to
 * it until destruction.
 */
#include "tests/support/scratch_registry.h"

#include <stdexcept>

#include "base/guid.h"

ScratchRegistry::ScratchRegistry(HKEY root) : root_(root) {
    GUID unique;
    CoCreateGuid(&unique);
    path_ = "Software\\Scratch" + GuidText(unique);
    HKEY key = nullptr;
    RegCreateKeyA(HKEY_CURRENT_USER, path_.c_str(), &key);
    key_.reset(key);
    if (!key || RegOverridePredefKey(root_, key) != ERROR_SUCCESS) {
        throw std::runtime_error("the registry root cannot be replaced");
    }
}

ScratchRegistry::~ScratchRegistry() {
    // The redirection ends first: were HKEY_CURRENT_USER the replaced root, the path below would
    // be looked up inside the scratch key itself.
    RegOverridePredefKey(root_, /*hNewHKey=*/nullptr);
    RegDeleteTreeA(HKEY_CURRENT_USER, path_.c_str());
}

void ScratchRegistry::SetText(const char* key, const char* name, const std::string& text) const {
    RegSetKeyValueA(key_.get(), key, name, REG_SZ, text.c_str(), text.size() + 1);
}
