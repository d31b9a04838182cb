#include "print/settings/print_interop_kit.h"

#include "family/host_services.h"
#include "util/files/path.h"
#include "util/text/mbcs.h"

namespace {

constexpr int kFillRectColorMode = 1;

}  // namespace

PrintInteropKit::PrintInteropKit() : library_(LoadLibraryA(LibraryPath().c_str())) {
    const HMODULE library = library_.get();
    if (!library) return;
    const auto create = FindExport<interop::New>(library, "FpKit_New");
    const auto setColorMode = FindExport<interop::FillRectColorMode>(library, "FpKit_FillRectColorMode");
    delete_ = FindExport<interop::Delete>(library, "FpKit_Delete");
    first_ = FindExport<interop::GetRFDInfoListByWordFirst>(library, "FpKit_GetRFDInfoListByWordFirst");
    next_ = FindExport<interop::GetRFDInfoListByWordNext>(library, "FpKit_GetRFDInfoListByWordNext");
    if (!create || !setColorMode || !delete_ || !first_ || !next_) return;
    handle_ = create();
    if (handle_) setColorMode(handle_, kFillRectColorMode);
}

PrintInteropKit::~PrintInteropKit() {
    if (handle_) delete_(handle_);
}

std::string PrintInteropKit::LibraryPath() { return JoinPath(GetExeFolder(), interop::kLibraryName); }

std::vector<std::string> PrintInteropKit::ListDefinitions(const std::string& bundlePath,
                                                          const std::string& keyword,
                                                          const std::string& rfdFolder) const {
    std::vector<std::string> names;
    if (!handle_) return names;
    const interop::SearchBlock search{rfdFolder.c_str()};
    interop::Enumeration place{};
    char name[sizeof PrintSettings::definitionName] = {};
    for (int found = first_(handle_, bundlePath.c_str(), keyword.c_str(), &search, "Name", &place, name);
         found == 1; found = next_(handle_, &place, name)) {
        names.push_back(ReadFixedText(name));
    }
    return names;
}
