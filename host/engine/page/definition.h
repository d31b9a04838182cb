// Reads a page definition (.rfd) with the files that it includes.
#pragma once

#include <string>

#include "host/layout/sheet.h"

namespace engine {

// Every text of the result can be written in code page 932. Throws PrintError.
layout::Sheet ReadDefinition(const std::string& folder, const std::string& file);

}  // namespace engine
