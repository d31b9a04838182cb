// A page as a searchable PDF. The fonts are not embedded: every reader has a Mincho and a Gothic.
#pragma once

#include <string>

#include "host/engine/page/page.h"

namespace engine {

// The bytes of the file.
std::string MakePdf(const Page& page, const std::string& title);

}  // namespace engine
