#include "host/services/store/store_format.h"

#include <cstdint>
#include <cstdio>

namespace services {
namespace {

constexpr std::string_view kHeading = "KvStore 1\n";
constexpr std::size_t kLastLineSize = sizeof "end 12345678\n" - 1;
// In the order of Value's alternatives.
constexpr std::string_view kTypeNames[] = {"integer", "number", "text"};

std::uint32_t Crc32(std::string_view bytes) {
    constexpr std::uint32_t kPolynomial = 0xEDB88320;
    std::uint32_t crc = ~0u;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? kPolynomial : 0);
    }
    return ~crc;
}

std::string LastLine(std::string_view body) {
    char line[kLastLineSize + 1];
    std::snprintf(line, sizeof line, "end %08x\n", static_cast<unsigned>(Crc32(body)));
    return line;
}

std::string Escape(std::string_view text) {
    std::string escaped;
    for (const char byte : text) {
        if (byte == '\n' || byte == '\\') escaped += '\\';
        escaped += byte == '\n' ? 'n' : byte;
    }
    return escaped;
}

std::optional<std::string> Unescape(std::string_view escaped) {
    std::string text;
    for (; !escaped.empty(); escaped.remove_prefix(1)) {
        if (escaped.starts_with("\\n") || escaped.starts_with("\\\\")) {
            escaped.remove_prefix(1);
            text += escaped.front() == 'n' ? '\n' : '\\';
        } else if (escaped.front() == '\\') {
            return std::nullopt;
        } else {
            text += escaped.front();
        }
    }
    return text;
}

// Takes what stands before the separator, and the separator, off the text.
std::optional<std::string_view> TakeUntil(std::string_view& text, char separator) {
    const std::size_t at = text.find(separator);
    if (at == text.npos) return std::nullopt;
    const std::string_view taken = text.substr(0, at);
    text.remove_prefix(at + 1);
    return taken;
}

std::optional<Value> ParseValue(std::string_view type, std::string_view text) {
    if (type == kTypeNames[0]) return ParseInteger(text);
    if (type == kTypeNames[1]) return ParseNumber(text);
    if (type == kTypeNames[2]) return Unescape(text);
    return std::nullopt;
}

bool ParseLine(std::string_view line, Values& values) {
    const auto item = ParseInteger(TakeUntil(line, ' ').value_or(""));
    const auto type = TakeUntil(line, ' ');
    if (!item || !type) return false;
    const auto value = ParseValue(*type, line);
    return value && values.emplace(*item, *value).second;
}

}  // namespace

std::string SerializeStore(const Values& values) {
    std::string bytes(kHeading);
    for (const auto& [item, value] : values) {
        bytes.append(std::to_string(item)).append(" ").append(kTypeNames[value.index()]);
        bytes.append(" ").append(Escape(TextOf(value))).append("\n");
    }
    return bytes + LastLine(bytes);
}

std::optional<Values> ParseStore(std::string_view bytes) {
    if (bytes.size() < kHeading.size() + kLastLineSize || !bytes.starts_with(kHeading)) return std::nullopt;
    std::string_view body = bytes.substr(0, bytes.size() - kLastLineSize);
    if (!bytes.ends_with(LastLine(body))) return std::nullopt;

    Values values;
    for (body.remove_prefix(kHeading.size()); !body.empty();) {
        const auto line = TakeUntil(body, '\n');
        if (!line || !ParseLine(*line, values)) return std::nullopt;
    }
    return values;
}

}  // namespace services
