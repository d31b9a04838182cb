// A long day's work: many rounds, and many windows.
#include <gmock/gmock.h>

#include "forms/common/form_info.h"
#include "forms/form_list.h"
#include "tests/support/replay_run.h"
#include "tests/support/rounds.h"

namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::StartsWith;

// The forms are shared out among several hosts, which run side by side.
constexpr int kShares = 3;

// The parameter is the index of the share's first form. The test steps on from it by kShares, so
// shares 0, 1 and 2 between them take each form once.
class Endurance : public testing::TestWithParam<int> {};

TEST_P(Endurance, RoundsLeaveTheHeapFlatAndTheAddInFree) {
    constexpr int kWarmUpPasses = 2;
    constexpr int kPasses = 10;
    constexpr int kBytesPerRound = 16;
    const auto forms = TodokedeForms();
    std::string steps = "answer yes\n";
    int rounds = 0;
    // Passes run from -2 to 9. The negative ones only warm the host up, and adding kWarmUpPasses
    // gives RoundSteps 0 to 11, never a negative number.
    for (int pass = -kWarmUpPasses; pass < kPasses; ++pass) {
        // The mark and the first heap reading fall between warm-up and measurement, so memory that
        // is taken once and kept does not count as growth. After("warm") drops the reports of the
        // warm-up too.
        if (pass == 0) steps += "echo warm\nheap\n";
        for (size_t form = GetParam(); form < forms.size(); form += kShares) {
            steps += RoundSteps(forms[form]->number, pass + kWarmUpPasses) + "module\n";
            // Only rounds after the mark count. With 21 forms a share has 7, so ten passes make 70
            // rounds, and the heap may grow by at most 70 * 16 = 1120 bytes.
            rounds += pass >= 0;
        }
    }
    const Reports run = TestCompany().Play(steps + "heap").After("warm");

    EXPECT_THAT(run.Texts("usage"), Contains(StartsWith("print ")).Times(rounds));
    EXPECT_THAT(run.Texts("module"), Each("idle"));
    const auto heap = run.Texts("heap");
    ASSERT_EQ(heap.size(), 2u);
    EXPECT_LE(std::stoi(heap[1]) - std::stoi(heap[0]), rounds * kBytesPerRound);
}

INSTANTIATE_TEST_SUITE_P(Forms, Endurance, testing::Range(0, kShares));

TEST(AllForms, CanBeOpenAtOnceAndEachKeepsItsOwnEdit) {
    const auto forms = TodokedeForms();
    ASSERT_EQ(forms.size(), 21u);
    std::string opening, editing, reading;
    for (size_t i = 0; i < forms.size(); ++i) {
        const std::string open = std::string("open ") + forms[i]->number + "\n";
        opening += open;
        // Each form gets a different number, 1 for the first and 21 for the last, so an edit that
        // landed in another form would show.
        editing += open + "enter 001 " + std::to_string(i + 1) + "\n";
        reading += "echo " + std::to_string(i) + "\n" + open + "items\nclose\n";
    }
    const TestCompany company;
    const Reports first = company.Play(opening + editing + "module");
    EXPECT_EQ(first.Texts("usage").size(), forms.size()) << "a second open command only activates";
    EXPECT_THAT(first.Texts("module"), ElementsAre("busy"));

    // The second play opens the forms one at a time and reads what the first one left stored.
    const Reports second = company.Play(reading);
    for (size_t i = 0; i < forms.size(); ++i) {
        EXPECT_EQ(second.After(std::to_string(i)).Items()[forms[i]->info->itemBase], std::to_string(i + 1))
            << forms[i]->number;
    }
}

}  // namespace
