// KvSetup.exe: does for a Wine prefix what the suite's installer does for a computer. It can be run again.
#include <cstdio>
#include <string>

#include "base/win32.h"
#include "host/common/host_files.h"
#include "host/engine/setup/printers.h"

namespace {

bool SetSearchPath(const wchar_t* name) {
    const std::wstring folder = HostDataPath(L"print");
    return RegSetKeyValueW(HKEY_LOCAL_MACHINE, L"Software\\Noxel\\Tarvik\\1.0", name, REG_SZ, folder.c_str(),
                           (folder.size() + 1) * sizeof(wchar_t)) == ERROR_SUCCESS;
}

}  // namespace

int main() {
    if (!SetSearchPath(L"RFDSearchPath") || !SetSearchPath(L"TPLSearchPath")) {
        std::fputs("The folder of the print definitions could not be registered.\n", stderr);
        return 1;
    }
    if (!engine::InstallPrinters()) {
        std::fprintf(stderr, "The printers could not be added (error %lu).\n", GetLastError());
        return 1;
    }
    return 0;
}
