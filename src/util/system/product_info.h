// The product that the add-in belongs to, as the registry knows it.
#pragma once

#include <string>

#include "util/text/format.h"

struct CProductInfo {
    int majorVersion = 1;
    int minorVersion = 0;

    // Below the maker's key.
    std::string GetRegistrySubPath() const { return Format("Tarvik\\%d.%d", majorVersion, minorVersion); }
};
