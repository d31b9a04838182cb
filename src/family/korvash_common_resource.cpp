/*
 * Loads the shared resource library from the path that GetCommonResourcePath works out.
 */
#include "family/korvash_common_resource.h"

#include "family/host_services.h"

bool KorvashCommonResource::LoadModule() { return module_.Load(GetCommonResourcePath()); }
