// A text cell takes no more than its item holds, as it is typed.
#include <gmock/gmock.h>

#include "tests/support/replay_run.h"

namespace {

using testing::IsEmpty;

// Form 14's 参考事項 holds 96 bytes: of 300 full-width keys it takes the first 48, and stores them without a
// word, as it does once it is full and a key is pressed again.
TEST(CellLimit, KeysPastTheLimitAreRefusedAndWhatWasTakenIsStored) {
    std::string typed;
    for (int i = 0; i < 300; ++i) typed += i % 2 ? "参" : "考";
    const std::string kept = typed.substr(0, 96);
    const Reports run = TestCompany().Play("open 14\nenter 048 " + typed + R"(
        key Tab
        echo stored
        items
        type 048 )" + kept + "x\n" + R"(
        echo again
        items)");
    EXPECT_THAT(run.Texts("message"), IsEmpty());
    EXPECT_EQ(run.After("stored").Items()[6447], kept);
    EXPECT_EQ(run.After("again").Items()[6447], kept);
}

}  // namespace
