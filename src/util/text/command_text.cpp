#include "util/text/command_text.h"

#include <algorithm>

#include "util/text/mbcs.h"

namespace {

// Up to the first "&" outside quotes.
size_t ValueLength(std::string_view text) {
    size_t length = 0;
    for (bool quoted = false; length < text.size() && (quoted || text[length] != '&');) {
        if (text[length] == '"') quoted = !quoted;
        length += FirstCharMbcs(text.substr(length)).size();
    }
    return length;
}

// Of a value with quotes, only what stands between the first two counts.
std::string_view Unquoted(std::string_view value) {
    const int opening = FindCharMbcs(value, '"');
    return opening < 0 ? value : SpanExcludingMbcs(value.substr(opening + 1), "\"");
}

}  // namespace

QueryPairs SplitQuery(std::string_view query) {
    QueryPairs pairs;
    for (int equals; (equals = FindCharMbcs(query, '=')) >= 0;) {
        const std::string key(query.substr(0, equals));
        query.remove_prefix(equals + 1);
        const size_t length = ValueLength(query);
        pairs[key] = Unquoted(query.substr(0, length));
        query.remove_prefix(std::min(length + 1, query.size()));
    }
    return pairs;
}

std::optional<CommandParts> SplitCommandText(std::string_view text) {
    const int backslash = FindCharMbcs(text, '\\');
    if (backslash < 0) return std::nullopt;
    CommandParts parts;
    parts.progId = text.substr(0, backslash);
    text.remove_prefix(backslash + 1);
    parts.command = SpanExcludingMbcs(text, "?");
    parts.query = text.substr(std::min(parts.command.size() + 1, text.size()));
    parts.pairs = SplitQuery(parts.query);
    return parts;
}
