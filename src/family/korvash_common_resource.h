// The library of texts and images that the whole product family shares.
#pragma once

#include "util/system/resource_module.h"

class KorvashCommonResource : public NCResource {
public:
    bool LoadModule() override;
};
