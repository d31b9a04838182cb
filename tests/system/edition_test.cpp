// A stored edition that the selector does not offer is told as the form opens. The selector, the body and the
// page then follow the newest edition on offer, as they would had that been stored, and the store keeps what
// it holds until the user chooses.
#include <gmock/gmock.h>

#include <algorithm>

#include "forms/common/form_info.h"
#include "forms/form_list.h"
#include "tests/support/replay_run.h"
#include "util/text/format.h"

namespace {

using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Beyond every edition, below the first, and one that a sign would turn into a large number.
constexpr int kUnoffered[] = {99, 0, -1};

std::vector<const TodokedeForm*> FormsWithEditions() {
    std::vector<const TodokedeForm*> forms;
    std::ranges::copy_if(TodokedeForms(), std::back_inserter(forms),
                         [](const TodokedeForm* form) { return form->info->selector.item != 0; });
    return forms;
}

std::map<std::string, std::pair<bool, std::string>> ShownCells(const Reports& reports) {
    std::map<std::string, std::pair<bool, std::string>> shown;
    for (const auto& [cell, state] : reports.Cells()) shown[cell] = {state.active, state.text};
    return shown;
}

class UnofferedEdition : public testing::TestWithParam<const TodokedeForm*> {};

TEST_P(UnofferedEdition, IsToldAndTheFormFollowsTheNewestOnOfferOnScreenAndOnPaper) {
    const TodokedeFormInfo& form = *GetParam()->info;
    const TestCompany company;
    const auto entries = company.Play(Format("open %s\nentries FormSelector", form.number)).Texts("entry");
    ASSERT_THAT(entries, Not(IsEmpty()));
    // An entry is its code, a blank and its text.
    const std::size_t blank = entries.back().find(' ');
    const std::string newestCode = entries.back().substr(0, blank);
    const std::string newestText = entries.back().substr(blank + 1);
    const std::string newestName = newestText.substr(0, newestText.find("の様式"));

    const auto shownIn = [&](const std::string& name, const std::string& edition) {
        return Format("echo %s\nset %d %s\nopen %s\nread FormSelector\ncells\nprint %s.pdf\nitems\nclose\n",
                      name.c_str(), form.selector.item, edition.c_str(), form.number, name.c_str());
    };
    std::string steps = "answer yes\n" + shownIn("newest", newestCode);
    for (const int stored : kUnoffered) steps += shownIn(Format("stored %d", stored), std::to_string(stored));
    const Reports all = company.Play(steps);

    const Reports expected = all.After("newest");
    ASSERT_THAT(expected.Texts("control"), ElementsAreArray({"FormSelector enabled " + newestText}));
    for (const int stored : kUnoffered) {
        SCOPED_TRACE(Format("stored %d", stored));
        const Reports shown = all.After(Format("stored %d", stored));
        const auto messages = shown.Texts("message");
        ASSERT_THAT(messages, SizeIs(expected.Texts("message").size() + 1));
        EXPECT_THAT(messages.front(), HasSubstr("保存されている様式は"));
        EXPECT_THAT(messages.front(), HasSubstr("「" + newestName + "」"));
        EXPECT_THAT(std::vector(messages.begin() + 1, messages.end()),
                    ElementsAreArray(expected.Texts("message")));
        EXPECT_EQ(shown.Texts("control"), expected.Texts("control"));
        EXPECT_EQ(ShownCells(shown), ShownCells(expected));
        EXPECT_EQ(shown.Texts("template"), expected.Texts("template"));
        EXPECT_EQ(shown.Fields(), expected.Fields());
        EXPECT_EQ(shown.Items()[form.selector.item], std::to_string(stored));
    }
}

// On form 10_3, whose selector offers editions 3 and 4.
TEST(EditionNotOnOffer, IsReplacedOnceTheUserChoosesTheEditionThatStandsInForIt) {
    const Reports all = TestCompany().Play(
        "set 8451 99\nopen 10_3\nchoose FormSelector 4\nclose\necho reopened\nopen 10_3\nitems");
    const Reports reopened = all.After("reopened");
    EXPECT_THAT(reopened.Texts("message"), IsEmpty());
    EXPECT_EQ(reopened.Items()[8451], "4");
}

INSTANTIATE_TEST_SUITE_P(Forms, UnofferedEdition, testing::ValuesIn(FormsWithEditions()),
                         [](const auto& form) { return std::string("Form") + form.param->number; });

}  // namespace
