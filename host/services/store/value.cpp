#include "host/services/store/value.h"

#include <charconv>
#include <cmath>
#include <iterator>

namespace services {
namespace {

template <class Number, class Format>
std::optional<Number> ParseWhole(std::string_view text, Format format) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number, format);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return number;
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
    const auto number = ParseWhole<double>(text, std::chars_format::fixed);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<int> ParseInteger(std::string_view text, int base) { return ParseWhole<int>(text, base); }

std::string TextOf(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    char digits[400];  // room for any double without an exponent
    const auto result = std::to_chars(digits, std::end(digits), *NumberOf(value), std::chars_format::fixed);
    return {digits, result.ptr};
}

std::optional<double> NumberOf(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return ParseNumber(*text);
    if (const auto* integer = std::get_if<int>(&value)) return *integer;
    return std::get<double>(value);
}

}  // namespace services
