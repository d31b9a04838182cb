#include "util/files/locations.h"

#include <shlobj.h>

#include "base/handles.h"
#include "util/files/file_find.h"
#include "util/files/path.h"

std::string GetFullPath(const std::string& name) {
    char path[MAX_PATH];
    const DWORD length = GetFullPathNameA(name.c_str(), MAX_PATH, path, /*lpFilePart=*/nullptr);
    return std::string(path, length < MAX_PATH ? length : 0);
}

bool GetCanonicalPath(std::string& path, const std::string& name) {
    const std::string fullPath = GetFullPath(name);
    path = fullPath.empty() ? name : fullPath;
    DWORD flags = 0;
    if (fullPath.empty() ||
        !GetVolumeInformationA(GetPathRoot(path).c_str(), /*lpVolumeNameBuffer=*/nullptr,
                               /*nVolumeNameSize=*/0,
                               /*lpVolumeSerialNumber=*/nullptr, /*lpMaximumComponentLength=*/nullptr, &flags,
                               /*lpFileSystemNameBuffer=*/nullptr, /*nFileSystemNameSize=*/0)) {
        return false;
    }
    if (!(flags & FILE_CASE_PRESERVED_NAMES)) CharUpperA(path.data());
    if (IFileFind find; !(flags & FILE_UNICODE_ON_DISK) && find.FindFile(path.c_str())) {
        find.FindNextFile();
        path = ISplitPath(path).Folder() + find.GetFileName();
    }
    return true;
}

std::string GetModulePath(HMODULE module) {
    // MAX_PATH counts characters, and each may take two bytes.
    char path[2 * MAX_PATH];
    const DWORD length = GetModuleFileNameA(module, path, sizeof path);
    return std::string(path, length < sizeof path ? length : 0);
}

std::optional<std::string> GetSpecialFolderPath(int folderId, bool create) {
    // A library of that name in the current folder must not be taken for the system's.
    SetDllDirectoryA("");
    const UniqueLibrary library(LoadLibraryA("shfolder.dll"));
    if (!library) return std::nullopt;
    const auto getFolderPath = FindExport<decltype(SHGetFolderPathA)>(library.get(), "SHGetFolderPathA");
    if (!getFolderPath) return std::nullopt;

    char path[MAX_PATH] = {};
    const auto ask = [&](int id, DWORD which) {
        return SUCCEEDED(getFolderPath(/*hwnd=*/nullptr, id, /*hToken=*/nullptr, which, path)) && *path;
    };
    if (ask(folderId, SHGFP_TYPE_CURRENT) ||
        (create && ask(folderId | CSIDL_FLAG_CREATE, SHGFP_TYPE_DEFAULT))) {
        return path;
    }
    return std::nullopt;
}

std::optional<std::string> GetMyDocumentsPath() {
    return GetSpecialFolderPath(CSIDL_PERSONAL, /*create=*/true);
}
