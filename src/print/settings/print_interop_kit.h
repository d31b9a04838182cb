// The print interop library, which lists the form definitions of a bundle. It is loaded only while it is
// needed, so the add-in opens its forms without it.
#pragma once

#include <string>
#include <vector>

#include "base/handles.h"
#include "suite/print_engine.h"

class PrintInteropKit {
public:
    PrintInteropKit();
    PrintInteropKit(const PrintInteropKit&) = delete;
    PrintInteropKit& operator=(const PrintInteropKit&) = delete;
    ~PrintInteropKit();

    static std::string LibraryPath();
    bool IsLoaded() const { return handle_ != nullptr; }

    // The file names of the definitions that the bundle lists under the keyword.
    std::vector<std::string> ListDefinitions(const std::string& bundlePath, const std::string& keyword,
                                             const std::string& rfdFolder) const;

private:
    UniqueLibrary library_;
    interop::Delete* delete_ = nullptr;
    interop::GetRFDInfoListByWordFirst* first_ = nullptr;
    interop::GetRFDInfoListByWordNext* next_ = nullptr;
    void* handle_ = nullptr;
};
