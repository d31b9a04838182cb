#include "host/common/private_desktop.h"

#include <cstdlib>

#include "base/guid.h"

namespace {

// Under Wine all desktops share the focus of one X screen, except those that have a size under this key.
constexpr char kWineDesktops[] = "Software\\Wine\\Explorer\\Desktops";

// The same size as tools/setup.sh gives its screen.
std::string ScreenSize() {
    const char* const size = std::getenv("KV_SCREEN");
    return size ? size : "1280x1024";
}

}  // namespace

void UsePrivateDesktop() {
    GUID unique;
    CoCreateGuid(&unique);
    const std::string name = GuidText(unique);
    // The handle stays open until the process ends.
    const HDESK desktop = CreateDesktopA(name.c_str(), /*lpszDevice=*/nullptr, /*pDevmode=*/nullptr,
                                         /*dwFlags=*/0, GENERIC_ALL, /*lpsa=*/nullptr);
    if (!desktop || !SetThreadDesktop(desktop)) return;
    if (!GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version")) return;

    // The size is read once, when the desktop's window is first asked for.
    const std::string size = ScreenSize();
    RegSetKeyValueA(HKEY_CURRENT_USER, kWineDesktops, name.c_str(), REG_SZ, size.c_str(), size.size() + 1);
    GetDesktopWindow();
    RegDeleteKeyValueA(HKEY_CURRENT_USER, kWineDesktops, name.c_str());
}
