// What every window of the tax-form family has, whichever class it derives from.
#pragma once

#include "suite/company_services.h"
#include "uikit/window/nc_window_base.h"

inline constexpr char kKorvashColorTable[] = "Korvash";

inline void SetKorvashCodeListSource(NCWindowBase& window) {
    window.SetCodeListSourceClass(kTaxDataServiceClass);
}

inline bool ShowKorvashHelp(NCWindowBase& window, int contextId) {
    return window.ShowHelpFile("qaz_tarvik.chm", contextId, "qaz_main");
}
