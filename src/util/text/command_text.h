// Splits a command text: ProgID\command?key=value&key="quoted & value".
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

using QueryPairs = std::map<std::string, std::string, std::less<>>;

struct CommandParts {
    std::string progId;
    std::string command;
    std::string query;
    QueryPairs pairs;
};

// A repeated key takes its later value.
QueryPairs SplitQuery(std::string_view query);

// Nothing when the text has no backslash.
std::optional<CommandParts> SplitCommandText(std::string_view text);
