// Command maps: the tables that say what a window does with a command, an update query or a control's
// event. The first row that matches wins. A class keeps its table in a function of its own, so that the
// rows may name private handlers, and asks its base class when no row matches:
//
//     CommandMap Dialog::Commands() {
//         static const CommandMapEntry kRows[] = {
//             OnCommand(Command::Print, &Dialog::Print),
//             OnUpdate(Command::Print, &Dialog::CanPrint),
//             OnControl("Printer", Event::SelectionConfirmed, &Dialog::OnPrinterChosen),
//         };
//         return kRows;
//     }
//     bool Dialog::HasCommandHandler(const CommandMessage& message) {
//         return HasMatchingRow(Commands(), message) || Base::HasCommandHandler(message);
//     }
//     bool Dialog::DispatchCommand(const CommandMessage& message, int* result) {
//         return RunMatchingRow(Commands(), *this, message, result) || Base::DispatchCommand(message,
//         result);
//     }
//
// A std::vector of rows made at run time serves as well; a row does not own its control name.
#pragma once

#include <cstdint>
#include <span>
#include <variant>

#include "uikit/window/np_kit_window.h"

template <class Signature>
using WindowHandler = Signature NPKitWindow::*;

using CommandHandler =
    std::variant<WindowHandler<void()>, WindowHandler<bool()>, WindowHandler<bool() const>,
                 WindowHandler<int(const CommandMessage&)>, WindowHandler<bool(std::intptr_t)>>;

struct CommandMapEntry {
    int commandId;
    const char* controlName;
    int eventCode;
    bool (*match)(const CommandMapEntry&, const CommandMessage&);
    int (*invoke)(NPKitWindow&, const CommandHandler&, const CommandMessage&);
    CommandHandler handler;
};

using CommandMap = std::span<const CommandMapEntry>;

bool MatchCommand(const CommandMapEntry& row, const CommandMessage& message);
bool MatchEventCode(const CommandMapEntry& row, const CommandMessage& message);
bool MatchControlEvent(const CommandMapEntry& row, const CommandMessage& message);

int InvokeHandler(NPKitWindow& window, const CommandHandler& handler, const CommandMessage& message);
int InvokeUpdateQuery(NPKitWindow& window, const CommandHandler& handler, const CommandMessage& message);
int InvokeWithMessage(NPKitWindow& window, const CommandHandler& handler, const CommandMessage& message);
int InvokeUpdateQueryWithArgument(NPKitWindow& window, const CommandHandler& handler,
                                  const CommandMessage& message);

bool HasMatchingRow(CommandMap map, const CommandMessage& message);
// Whether a row ran. The window must be of the class whose handlers the map names.
bool RunMatchingRow(CommandMap map, NPKitWindow& window, const CommandMessage& message, int* result);

bool IsUpdateQueryFor(const CommandMessage& message, int commandId);

// The invoke function that fits a handler; there is none for any other signature.
template <class Signature>
struct InvokerFor;
template <>
struct InvokerFor<void()> {
    static constexpr auto kInvoke = InvokeHandler;
};
template <>
struct InvokerFor<bool()> {
    static constexpr auto kInvoke = InvokeUpdateQuery;
};
template <>
struct InvokerFor<bool() const> : InvokerFor<bool()> {};
template <>
struct InvokerFor<int(const CommandMessage&)> {
    static constexpr auto kInvoke = InvokeWithMessage;
};
template <>
struct InvokerFor<bool(std::intptr_t)> {
    static constexpr auto kInvoke = InvokeUpdateQueryWithArgument;
};

// Not constexpr: GCC 12 cannot convert a pointer to a member function in a constant expression.
template <class Signature, class Window>
CommandMapEntry MakeCommandRow(int commandId, const char* controlName, int eventCode,
                               decltype(CommandMapEntry::match) match, Signature Window::*handler) {
    return {commandId,
            controlName,
            eventCode,
            match,
            InvokerFor<Signature>::kInvoke,
            static_cast<WindowHandler<Signature>>(handler)};
}

// The handler of OnCommand, OnControl and OnEvent is void() or int(const CommandMessage&).
template <class Handler>
CommandMapEntry OnCommand(int commandId, Handler handler) {
    return MakeCommandRow(commandId, nullptr, Event::Click, MatchCommand, handler);
}

template <class Handler>
CommandMapEntry OnControl(const char* controlName, int eventCode, Handler handler) {
    return MakeCommandRow(0, controlName, eventCode, MatchControlEvent, handler);
}

template <class Handler>
CommandMapEntry OnEvent(int eventCode, Handler handler) {
    return MakeCommandRow(0, nullptr, eventCode, MatchEventCode, handler);
}

// The handler says whether the command is enabled: bool(), or bool(std::intptr_t) for the query's argument.
template <class Handler>
CommandMapEntry OnUpdate(int commandId, Handler handler) {
    return MakeCommandRow(commandId, nullptr, Event::UpdateQuery, MatchCommand, handler);
}
