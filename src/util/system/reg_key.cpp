#include "util/system/reg_key.h"

#include <utility>

#include "util/text/mbcs.h"

RegKey::RegKey(HKEY key, std::string path) : key_(key), path_(std::move(path)) {}

bool RegKey::Close() {
    if (key_ && !Succeeded(RegCloseKey(key_.get()))) return false;
    key_.release();
    return true;
}

std::optional<RegKey> RegKey::OpenSubKey(const std::string& path, bool create) {
    HKEY subKey = nullptr;
    const LSTATUS status =
        create ? RegCreateKeyExA(key_.get(), path.c_str(), /*Reserved=*/0, /*lpClass=*/nullptr,
                                 REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE,
                                 /*lpSecurityAttributes=*/nullptr, &subKey, /*lpdwDisposition=*/nullptr)
               : RegOpenKeyExA(key_.get(), path.c_str(), /*ulOptions=*/0, KEY_READ, &subKey);
    if (!Succeeded(status)) return std::nullopt;
    return RegKey(subKey, path);
}

int RegKey::QueryDword(const char* name, int fallback) {
    const auto bytes = QueryBytes(name);
    if (!bytes) return fallback;
    int value = 0;
    bytes->copy(reinterpret_cast<char*>(&value), sizeof value);
    return value;
}

std::optional<std::string> RegKey::QueryString(const char* name) {
    const auto bytes = QueryBytes(name);
    if (!bytes) return std::nullopt;
    // The registry does not promise a terminating zero.
    return ReadFixedText(*bytes);
}

std::optional<std::string> RegKey::QueryBytes(const char* name) {
    DWORD size = 0;
    const auto query = [&](char* data) {
        return Succeeded(RegQueryValueExA(key_.get(), name, /*lpReserved=*/nullptr, /*lpType=*/nullptr,
                                          reinterpret_cast<BYTE*>(data), &size));
    };
    if (!query(nullptr)) return std::nullopt;
    std::string bytes(size, '\0');
    if (!query(bytes.data())) return std::nullopt;
    bytes.resize(size);
    return bytes;
}

bool RegKey::Succeeded(LSTATUS status) {
    if (status != ERROR_SUCCESS) lastError_ = status;
    return status == ERROR_SUCCESS;
}

std::string CompanyKeyPath(std::string_view subKey) {
    std::string path = "Software\\Noxel";
    if (!subKey.empty()) path.append("\\").append(subKey);
    return path;
}

std::optional<RegKey> OpenCompanyMachineKey(std::string_view subKey) {
    return RegKey(HKEY_LOCAL_MACHINE).OpenSubKey(CompanyKeyPath(subKey));
}
