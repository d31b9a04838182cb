// The first half of parsing: includes, constants and blocks are replaced by what they stand for.
#pragma once

#include "host/layout/parser.h"
#include "host/layout/tokens.h"

namespace layout {

// What is left has no calls, and ends in a line break. Throws Error.
std::vector<Token> Expand(const std::string& file, const Loader& load);

}  // namespace layout
