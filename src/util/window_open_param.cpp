/*
 * Turns an add-in command into one text, splits that text into parts the window owns, and fills
 * the kit's record with pointers into them. The constructor goes through Parse, which can also be
 * called alone to replace the parts and the record together. GetValue and GetInt then look keys up
 * in the parsed pairs.
 */
#include "util/window_open_param.h"

#include <algorithm>
#include <climits>

#include "util/text/mbcs.h"
#include "util/text/number_format.h"

namespace {

const char* NullWhenEmpty(const std::string& text) { return text.empty() ? nullptr : text.c_str(); }

}  // namespace

std::optional<std::string> BuildOpenCommandText(const AddInCommand* command) {
    if (!command || TextOrEmpty(command->progId).empty() || !command->name) return std::nullopt;
    std::string text = std::string(command->progId) + '\\' + command->name;
    if (!TextOrEmpty(command->query).empty()) text.append("?").append(command->query);
    return text;
}

WindowOpenParam::WindowOpenParam(const AddInCommand* command) {
    Parse(BuildOpenCommandText(command).value_or(""));
    // Parse assigns the whole record, so a number set before it would be lost.
    if (command) record_.number = command->number;
}

void WindowOpenParam::Parse(std::string_view text) {
    parts_ = SplitCommandText(text).value_or(CommandParts());
    // The record points into parts_, so parts_ has to be filled first.
    record_ = {.progId = NullWhenEmpty(parts_.progId),
               .command = NullWhenEmpty(parts_.command),
               .query = NullWhenEmpty(parts_.query),
               .menuFlag = GetInt("_MenuVariable").value_or(0) != 0,
               .pairs = {&parts_.pairs}};
}

std::optional<std::string> WindowOpenParam::GetValue(std::string_view key) const {
    const auto pair = parts_.pairs.find(key);
    if (pair == parts_.pairs.end()) return std::nullopt;
    return pair->second;
}

std::optional<int> WindowOpenParam::GetInt(std::string_view key) const {
    const auto value = GetValue(key);
    if (!value) return std::nullopt;
    // Clamping comes before the cast, which is undefined outside int: a parsed 3e9 becomes
    // INT_MAX.
    return static_cast<int>(std::clamp<double>(ParseNumberText(*value), INT_MIN, INT_MAX));
}
