// What an item holds, and numbers as text. Needs no Windows header.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace services {

using Value = std::variant<int, double, std::string>;
// An item that is empty has no entry.
using Values = std::map<int, Value>;

// Nothing unless the whole text is one finite number, with no exponent and no separators.
std::optional<double> ParseNumber(std::string_view text);
std::optional<int> ParseInteger(std::string_view text, int base = 10);

// A whole number has no decimals.
std::string TextOf(const Value& value);
std::optional<double> NumberOf(const Value& value);

}  // namespace services
