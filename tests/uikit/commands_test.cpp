/*
 * Checks how a window finds, enables and runs commands through its command map. The test window
 * lists its rows in one table, searches it first and falls back to NCWindowBase when no row
 * matches. Execution asks for the command's state, commits the current input and only then runs
 * the handler. Function keys and bar buttons end in that same path, so the calls log shows what
 * ran and in which order.
 */
#include <gmock/gmock.h>

#include "uikit/window/nc_window_base.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Window : public NCWindowBase {
public:
    Window() : NCWindowBase(0, nullptr) {}
    bool HasCommandHandler(const CommandMessage& message) override {
        // Must consult the same rows as DispatchCommand; otherwise a command could be reported as
        // handled and then not run, or the reverse.
        return HasMatchingRow(Commands(), message) || NCWindowBase::HasCommandHandler(message);
    }
    bool DispatchCommand(const CommandMessage& message, int* result) override {
        return RunMatchingRow(Commands(), *this, message, result) ||
               NCWindowBase::DispatchCommand(message, result);
    }
    void CommitCurrentInput() override { calls.push_back("commit"); }

    std::vector<std::string> calls;
    bool canPrint = true;

private:
    // Order matters, as the first matching row wins: Print has two command rows and the second is
    // not reached. The rows are static, so they outlive the call that returns the map.
    static CommandMap Commands() {
        static const CommandMapEntry kRows[] = {
            OnCommand(Command::Print, &Window::Print),
            OnCommand(Command::Print, &Window::Preview),
            OnUpdate(Command::Print, &Window::CanPrint),
            OnCommand(Command::Preview, &Window::Preview),
            OnUpdate(Command::EditCell, &Window::HasMenu),
            OnControl("Printer", Event::SelectionConfirmed, &Window::OnPrinterChosen),
        };
        return kRows;
    }
    void Print() { calls.push_back("print"); }
    void Preview() { calls.push_back("preview"); }
    bool CanPrint() const { return canPrint; }
    // Receives the message's argument, which is 0 when only the state of the command is queried.
    bool HasMenu(std::intptr_t menu) { return menu != 0; }
    int OnPrinterChosen(const CommandMessage& message) { return message.eventCode; }
    void OnHelpCommand() override { calls.push_back("help"); }
};

TEST(Commands, TheEditIsStoredBeforeTheFirstMatchingRowRuns) {
    Window window;
    EXPECT_TRUE(window.ExecuteCommandIfEnabled(Command::Print));
    EXPECT_TRUE(window.ExecuteCommandIfEnabled(Command::Help));
    EXPECT_THAT(window.calls, ElementsAre("commit", "print", "commit", "help"));
}

TEST(Commands, ADisabledOrUnknownCommandDoesNothing) {
    Window window;
    window.canPrint = false;
    for (const int command : {Command::Print, Command::Overwrite})
        EXPECT_FALSE(window.ExecuteCommandIfEnabled(command));
    // Preview has a row, yet with a null result pointer the dispatch reports false and runs
    // nothing.
    EXPECT_FALSE(window.DispatchCommand({.commandId = Command::Preview}, /*result=*/nullptr));
    EXPECT_THAT(window.calls, IsEmpty());
}

// An update row has the last word: Print has a handler but is disabled. Preview has only a handler
// and counts as enabled, and Overwrite has neither, so its state is empty rather than false.
TEST(Commands, AnUpdateRowDecidesAndElseAHandlerEnables) {
    Window window;
    window.canPrint = false;
    EXPECT_EQ(window.QueryCommandState(Command::Print), false);
    EXPECT_EQ(window.QueryCommandState(Command::Preview), true);
    EXPECT_EQ(window.QueryCommandState(Command::Overwrite), std::nullopt);
    EXPECT_EQ(window.QueryCommandState(Command::EditCell), false);
    int enabled = 0;
    // With argument 1 the same update row that answered false above now enables the command.
    window.DispatchCommand({.commandId = Command::EditCell, .eventCode = Event::UpdateQuery, .argument = 1},
                           &enabled);
    EXPECT_TRUE(enabled);
    EXPECT_THAT(window.calls, IsEmpty());
}

TEST(Commands, AControlRowNeedsItsNameAndItsEvent) {
    Window window;
    int result = 0;
    const auto dispatch = [&](const char* name, int event) {
        return window.DispatchCommand({.eventCode = event, .controlName = name}, &result);
    };
    // The whole name must match, so a longer one with the same beginning fails, as does a null
    // name.
    EXPECT_FALSE(dispatch("Printers", Event::SelectionConfirmed));
    EXPECT_FALSE(dispatch(nullptr, Event::SelectionConfirmed));
    EXPECT_FALSE(dispatch("Printer", Event::FocusLost));
    // The temporary string has its own buffer, which shows that names are compared by content and
    // not by address.
    EXPECT_TRUE(dispatch(std::string("Printer").c_str(), Event::SelectionConfirmed));
    EXPECT_EQ(result, Event::SelectionConfirmed);
}

TEST(Commands, PrintingIsNotPermittedUnlessTheSuiteSaysSo) {
    Window window;
    for (const int command :
         {Command::Print, Command::Preview, Command::Guarded817, Command::Guarded820, Command::Help}) {
        // Starts at 1, so a 0 afterwards can only have come from the filter. Help is not filtered
        // and keeps the 1.
        int enabled = 1;
        const bool filtered =
            window.FilterPermittedCommand({.commandId = command, .eventCode = Event::UpdateQuery}, &enabled);
        EXPECT_EQ(filtered, command != Command::Help) << command;
        EXPECT_EQ(enabled != 0, command == Command::Help) << command;
    }
}

TEST(Commands, FunctionKeysAndBarButtonsRunWhatIsEnabled) {
    constexpr FuncKeyInfo kKeys[] = {{VK_F12, Command::Print, Command::Preview}};
    Window window;
    window.SetupFunctionBar(kKeys);
    // The handled flag goes in and comes back, telling whether the key was consumed.
    const auto press = [&](KeyStroke stroke, bool handled = false) {
        window.OnKeyDown(stroke, handled);
        return handled;
    };
    EXPECT_TRUE(press({.key = VK_F12, .shift = true}));
    EXPECT_FALSE(press({.key = VK_F11}));
    // A key that is already handled runs nothing, so the print in the log comes from the bar
    // button below.
    press({.key = VK_F12}, /*handled=*/true);
    KitNotifyRecord button{};
    // The last bar button stands for F12 without modifiers, hence Print.
    button.type = Command::LastBarButton;
    EXPECT_TRUE(window.RouteKitCommand(button, /*argument=*/0));
    window.canPrint = false;
    // A disabled command leaves the key unhandled, so others may still use it.
    EXPECT_FALSE(press({.key = VK_F12}));
    EXPECT_THAT(window.calls, ElementsAre("commit", "preview", "commit", "print"));
}

}  // namespace
