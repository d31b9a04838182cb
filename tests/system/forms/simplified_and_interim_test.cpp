// What is particular to forms 24 and 26_2.
#include <gmock/gmock.h>

#include "base/win32.h"
#include "tests/support/replay_run.h"
#include "util/text/format.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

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
    std::string steps = Format("answer yes\npersonal-number %s\nset 7053 123\n", kPersonalNumber);
    for (const char* filer : {"corporation", "individual"}) {
        for (const int edition : {0, 7}) {
            steps += Format("filer %s\nset 7052 %d\nopen 24\necho %s %d\nprint page.pdf\nclose\n", filer,
                            edition, filer, edition);
        }
    }
    const Reports all = TestCompany().Play(steps);
    for (const char* round : {"corporation 0", "corporation 7", "individual 0", "individual 7"}) {
        EXPECT_THAT(all.After(round).Fields(), Not(IsEmpty())) << round;
        EXPECT_EQ(all.After(round).Boxes(2601, 13), "") << round;
    }
}

TEST(Form24, TabSkipsTheRequirementsInTheEditionWithoutThem) {
    const Reports all = TestCompany().Play("set 7052 2\n open 24\n type 028 1\n focus");
    EXPECT_EQ(all.Texts("focus").at(0), "206");
}

TEST(Form26_2, AmountsAreGroupedOnPaperOnly) {
    const Reports all =
        TestCompany().Play("answer yes\n open 26_2\n type 051 1234567\n cells\n print page.pdf");
    EXPECT_EQ(all.Cells()["051"].text, "1234567");
    EXPECT_THAT(all.Fields()[2356], HasSubstr("1,234,567"));
}

}  // namespace
