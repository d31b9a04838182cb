/*
 * Looks a message up in a table of handlers and calls the one it finds. Each row carries its own
 * match function and an invoke function that knows the handler's signature, so the search and the
 * call need no cases. Looking up alone runs nothing.
 */
#include "uikit/window/command_map.h"

#include <algorithm>
#include <cstring>

bool MatchCommand(const CommandMapEntry& row, const CommandMessage& message) {
    return row.commandId == message.commandId && MatchEventCode(row, message);
}

// Ignores command and control, so such a row also hides later, more specific rows for the same
// event.
bool MatchEventCode(const CommandMapEntry& row, const CommandMessage& message) {
    return row.eventCode == message.eventCode;
}

bool MatchControlEvent(const CommandMapEntry& row, const CommandMessage& message) {
    // Both names are checked for null before strcmp, which is case-sensitive.
    return MatchEventCode(row, message) && row.controlName && message.controlName &&
           std::strcmp(row.controlName, message.controlName) == 0;
}

int InvokeHandler(NPKitWindow& window, const CommandHandler& handler, const CommandMessage&) {
    (window.*std::get<WindowHandler<void()>>(handler))();
    return 0;
}

int InvokeUpdateQuery(NPKitWindow& window, const CommandHandler& handler, const CommandMessage&) {
    // Const and non-const queries are separate alternatives of the variant, so both are tried.
    // True becomes 1 and false 0.
    if (const auto* query = std::get_if<WindowHandler<bool() const>>(&handler)) return (window.**query)();
    return (window.*std::get<WindowHandler<bool()>>(handler))();
}

int InvokeWithMessage(NPKitWindow& window, const CommandHandler& handler, const CommandMessage& message) {
    return (window.*std::get<WindowHandler<int(const CommandMessage&)>>(handler))(message);
}

int InvokeUpdateQueryWithArgument(NPKitWindow& window, const CommandHandler& handler,
                                  const CommandMessage& message) {
    return (window.*std::get<WindowHandler<bool(std::intptr_t)>>(handler))(message.argument);
}

namespace {

auto FindRow(CommandMap map, const CommandMessage& message) {
    return std::ranges::find_if(map, [&](const CommandMapEntry& row) { return row.match(row, message); });
}

}  // namespace

bool HasMatchingRow(CommandMap map, const CommandMessage& message) {
    return FindRow(map, message) != map.end();
}

bool RunMatchingRow(CommandMap map, NPKitWindow& window, const CommandMessage& message, int* result) {
    const auto row = FindRow(map, message);
    // Without a place for the result the handler is not run, even if a row matches.
    if (!result || row == map.end()) return false;
    *result = row->invoke(window, row->handler, message);
    return true;
}

bool IsUpdateQueryFor(const CommandMessage& message, int commandId) {
    return message.kind == 0 && message.commandId == commandId && message.eventCode == Event::UpdateQuery;
}
