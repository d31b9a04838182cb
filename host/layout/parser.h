// Reads the layout grammar of docs/layouts.md.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "host/layout/error.h"
#include "host/layout/sheet.h"

namespace layout {

// The UTF-8 text of a file, or nothing when there is no such file.
using Loader = std::function<std::optional<std::string>(const std::string& name)>;

// Reads the file and all that it includes through the loader. Throws Error. A name that it asks for
// on behalf of an include has only letters, digits, "_", "." and "/", and stays below the loader's folder.
Sheet Parse(const std::string& file, const Loader& load);

}  // namespace layout
