// An open registry key.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/handles.h"

class RegKey {
public:
    // Takes over the handle, which may be a root such as HKEY_CURRENT_USER.
    explicit RegKey(HKEY key, std::string path = {});

    bool Close();
    // For reading; with create, made when missing and also for writing.
    std::optional<RegKey> OpenSubKey(const std::string& path, bool create = false);

    // The first four bytes of the value, whatever its type.
    int QueryDword(const char* name, int fallback);
    // Nothing when the value cannot be read.
    std::optional<std::string> QueryString(const char* name);

    const std::string& Path() const { return path_; }
    // The Windows error of the last operation that failed.
    LSTATUS LastError() const { return lastError_; }

private:
    std::optional<std::string> QueryBytes(const char* name);
    bool Succeeded(LSTATUS status);

    UniqueKey key_;
    std::string path_;
    LSTATUS lastError_ = ERROR_SUCCESS;
};

// The maker's key, or a key below it, as a path from a root.
std::string CompanyKeyPath(std::string_view subKey = {});
// That key of the machine, for reading.
std::optional<RegKey> OpenCompanyMachineKey(std::string_view subKey = {});
