// The keys of the README's table, pressed as a keyboard presses them.
#include <gmock/gmock.h>

#include "tests/support/replay_run.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Matcher;
using testing::Not;
using testing::StartsWith;

struct KeyCase {
    const char* keys;
    // Played after "answer yes" and "open 10_3".
    std::string steps;
    // The reports of these names after "echo pressed", each with its name.
    std::vector<std::string> reports;
    Matcher<std::vector<std::string>> shows;
};

std::vector<std::string> Shown(const Reports& run, const std::vector<std::string>& names) {
    std::vector<std::string> shown;
    for (const auto& line : run.After("pressed").lines) {
        if (std::ranges::find(names, line[0]) == names.end()) continue;
        shown.push_back(line[0]);
        for (size_t i = 1; i < line.size(); ++i) shown.back() += " " + line[i];
    }
    return shown;
}

class EveryKey : public testing::TestWithParam<KeyCase> {};

TEST_P(EveryKey, DoesWhatTheTableSays) {
    const KeyCase& key = GetParam();
    const Reports run = TestCompany().Play("answer yes\n open 10_3\n" + key.steps);
    EXPECT_THAT(Shown(run, key.reports), key.shows) << key.keys;
}

INSTANTIATE_TEST_SUITE_P(
    TheReadme, EveryKey,
    testing::Values(
        KeyCase{"Tab, Enter; Shift+Tab",
                "echo pressed\n key Tab\n focus\n key Enter\n focus\n key Shift+Tab\n focus",
                {"focus"},
                ElementsAre("focus 002", "focus 003", "focus 002")},
        KeyCase{"F2",
                "type 029 卸売\n key Shift+Tab\n key F2\n key Backspace\n key Tab\n echo pressed\n items",
                {"item"},
                Contains("item 8428 卸")},
        KeyCase{"F4",
                "open 1\n choose 043 1\n key F4\n key Down\n key Enter\n echo pressed\n items",
                {"item"},
                Contains("item 4042 2")},
        KeyCase{"Delete",
                "open 1\n choose 043 1\n key Delete\n echo pressed\n items",
                {"item"},
                Not(Contains(HasSubstr("item 4042 ")))},
        KeyCase{"F3", "key F3\n echo pressed\n window", {"window"}, ElementsAre("window 基本情報")},
        KeyCase{"F5",
                "base-info 1005 012\n open 10_3\n key F5\n echo pressed\n cells",
                {"cell"},
                Contains("cell 006 active 012")},
        KeyCase{"F10",
                "key F10\n echo pressed\n menu\n key Escape\n menu\n focus",
                {"menu", "focus"},
                ElementsAre(StartsWith("menu popup 事業所情報の取り込み"), "menu none", "focus 001")},
        KeyCase{"F11", "key F11\n echo pressed\n window", {"window"}, ElementsAre("window 印刷")},
        KeyCase{"F12",
                "key F12\n echo pressed\n window",
                {"window"},
                ElementsAre(HasSubstr("window 印刷プレビュー"))},
        KeyCase{"Alt+Right, Alt+Left",
                "key Alt+Right\n echo pressed\n status\n key Alt+Left\n status",
                {"status"},
                ElementsAre(HasSubstr("110%"), HasSubstr("100%"))},
        KeyCase{"Ctrl+F4",
                "type 029 卸売\n key Ctrl+F4\n echo pressed\n module\n open 10_3\n items",
                {"module", "item"},
                testing::IsSupersetOf({"module idle", "item 8428 卸売"})}));

// The bar follows Shift and Ctrl as they go down and up, whatever window was active when they went.
TEST(FunctionBar, ShowsTheLabelsOfTheModifiersThatAreDownNow) {
    const Reports run = TestCompany().Play(R"(open 1
        open 4
        open 6
        open 10_3
        key Ctrl+Shift+F6
        echo switched
        bar
        key Tab
        echo moved
        bar)");
    for (const char* after : {"switched", "moved"}) {
        EXPECT_THAT(run.After(after).Texts("button"),
                    testing::IsSupersetOf(
                        {"enabled F3  事業所情報", "enabled F10  メニュー", "enabled F12  プレビュー"}))
            << after;
    }
}

// A button whose command the form leaves to the kit does what its key does.
TEST(FunctionBar, TheButtonOfF10OpensTheCellsMenu) {
    const Reports run =
        TestCompany().Play("open 10_3\n click-bar F10\n echo pressed\n menu\n key Escape\n focus");
    EXPECT_THAT(Shown(run, {"menu", "focus"}),
                ElementsAre(StartsWith("menu popup 事業所情報の取り込み"), "focus 001"));
}

struct Question {
    const char* name;
    const char* setUp;
    // Played after "answer none", it asks the question.
    const char* key;
    const char* says;
    // What a report, played once the box has been closed, shows of what followed.
    const char* report;
    const char* reported;
    Matcher<std::vector<std::string>> shows;
};

// Neither box offers Cancel, but Escape and the close box end it all the same, and whoever ends it so has
// agreed to nothing: a question whose default is No stops the print that it holds back, and one whose
// default is Yes leaves what was typed.
TEST(Questions, OneClosedAgreesToNothing) {
    const Matcher<std::vector<std::string>> noPreview = Not(Contains(HasSubstr("印刷プレビュー")));
    const Question questions[] = {
        {"no corporate number", "open 10_3", "F12", "続けますか", "window", "window", noPreview},
        {"no personal number", "filer individual\n open 1", "F12", "続けますか", "window", "window",
         noPreview},
        {"an import over what was typed", "base-info 1005 012\n open 10_3\n type 006 999", "F5",
         "上書きされます", "cells", "cell", Contains("006 active 999")},
    };
    for (const Question& question : questions) {
        for (const char* closing : {"key Escape", "close"}) {
            // The focus is reported only once no box is open.
            const Reports run =
                TestCompany().Play(std::string(question.setUp) + "\n answer none\n key " + question.key +
                                   "\n " + closing + "\n echo closed\n focus\n " + question.report);
            EXPECT_THAT(run.Texts("message"), ElementsAre(HasSubstr(question.says)))
                << question.name << ", " << closing;
            EXPECT_THAT(run.After("closed").Texts(question.reported), question.shows)
                << question.name << ", " << closing;
        }
    }
}

}  // namespace
