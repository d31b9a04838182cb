// What is particular to forms 24 and 26_2.
#include <gmock/gmock.h>

#include "base/win32.h"
#include "tests/support/replay_run.h"
#include "util/text/format.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// One click ticks a box and a second unticks it. The unticked box is stored as 0 rather than
// dropped, and prints as an empty field.
TEST(Form24, ABoxCanBeTickedAndUnticked) {
    const Reports all = TestCompany().Play(R"(answer yes
        open 24
        click 043
        click 287
        click 287
        items
        print page.pdf)");
    EXPECT_EQ(all.Items()[7042], "1");
    EXPECT_EQ(all.Items()[7065], "0");
    EXPECT_EQ(all.Fields()[2337], "レ");
    EXPECT_EQ(all.Fields()[2661], "");
}

TEST(Form24, AnEditionThatChecksNoNumberPrintsNone) {
    // The version case that offers the edition.
    const struct {
        int versionCase;
        int edition;
    } kEditions[] = {{1, 2}, {4, 1}, {4, 3}};
    // A personal number is registered and item 7053 is filled in before any round, so blank boxes
    // cannot be put down to there being nothing to print.
    std::string steps = Format("answer yes\npersonal-number %s\nset 7053 123\n", kPersonalNumber);
    std::vector<std::string> rounds;
    for (const char* filer : {"corporation", "individual"}) {
        for (const auto& [versionCase, edition] : kEditions) {
            // The reference holds only until the next emplace_back, which may move the strings. It
            // is used up within this pass of the loop.
            const std::string& round = rounds.emplace_back(Format("%s %d", filer, edition));
            steps +=
                Format("filer %s\nversion-case 61 %d\nset 7052 %d\nopen 24\necho %s\nprint page.pdf\nclose\n",
                       filer, versionCase, edition, round.c_str());
        }
    }
    const Reports all = TestCompany().Play(steps);
    for (const std::string& round : rounds) {
        // A print that stopped would leave the boxes blank as well, so the page must first be
        // shown to have fields.
        EXPECT_THAT(all.After(round).Fields(), Not(IsEmpty())) << round;
        EXPECT_EQ(all.After(round).Boxes(2601, 13), "") << round;
    }
}

// Typing into 028 also leaves the cell, so the focus report tells where the form went next:
// straight to 206.
TEST(Form24, TabSkipsTheRequirementsInTheEditionWithoutThem) {
    // Version case 1 offers editions 2 and 1.
    const Reports all = TestCompany().Play("version-case 61 1\n set 7052 2\n open 24\n type 028 1\n focus");
    EXPECT_EQ(all.Texts("focus").at(0), "206");
}

// The cell keeps the digits as they were typed and the commas are added for the page. HasSubstr
// leaves room for padding around the amount.
TEST(Form26_2, AmountsAreGroupedOnPaperOnly) {
    const Reports all =
        TestCompany().Play("answer yes\n open 26_2\n type 051 1234567\n cells\n print page.pdf");
    EXPECT_EQ(all.Cells()["051"].text, "1234567");
    EXPECT_THAT(all.Fields()[2356], HasSubstr("1,234,567"));
}

}  // namespace
