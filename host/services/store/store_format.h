// The bytes of a file of values: a heading, one "ITEM TYPE VALUE" line an item, and a last line with the
// CRC-32 of all before it. Needs no Windows header.
#pragma once

#include "host/services/store/value.h"

namespace services {

std::string SerializeStore(const Values& values);
// Nothing when the bytes were cut short or changed.
std::optional<Values> ParseStore(std::string_view bytes);

}  // namespace services
