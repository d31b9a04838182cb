#include "host/common/private_desktop.h"

#include "base/guid.h"

void UsePrivateDesktop() {
    GUID unique;
    CoCreateGuid(&unique);
    // The handle stays open until the process ends.
    const HDESK desktop =
        CreateDesktopA(GuidText(unique).c_str(), /*lpszDevice=*/nullptr, /*pDevmode=*/nullptr,
                       /*dwFlags=*/0, GENERIC_ALL, /*lpsa=*/nullptr);
    if (desktop) SetThreadDesktop(desktop);
}
