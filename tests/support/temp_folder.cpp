/*
 * Makes a uniquely named folder under the system's temporary path, deletes it on destruction, and
 * reads and writes whole files as raw bytes.
 */
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/bstr.h"
#include "base/guid.h"

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    GUID unique;
    CoCreateGuid(&unique);
    // The second byte of 表 is a backslash.
    const fs::path folder = fs::temp_directory_path() / ToWide(GuidText(unique).substr(1, 8) + "表");
    fs::create_directories(folder);
    path_ = ToAnsi(folder.native());
}

TempFolder::~TempFolder() {
    // With an error code remove_all does not throw for a file it cannot delete, which would end
    // the process from a destructor.
    std::error_code ignored;
    fs::remove_all(ToWide(path_), ignored);
}

std::string ReadBytes(const std::string& path) {
    std::ifstream file(fs::path(ToWide(path)), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteBytes(const std::string& path, std::string_view bytes) {
    std::ofstream(fs::path(ToWide(path)), std::ios::binary) << bytes;
}
