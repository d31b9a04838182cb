// Every way of registering the personal number refuses one whose check digit is wrong.
#include <gmock/gmock.h>

#include "tests/support/replay_run.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kWrongCheckDigit[] = "837205914664";

// "186" of an individual's form 1 opens the host's screen; 104 is its number, 103 what it says.
TEST(PersonalNumber, TheScreenRefusesAWrongCheckDigitAndTakesARightOne) {
    const Reports run = TestCompany().Play(R"(filer individual
        set 4062 4
        open 1
        click 186
        type 104 837205914664
        click 1
        echo refused
        read 103
        type 104 837205914665
        click 1
        echo taken
        click 186
        read 103
        click 2)");
    EXPECT_THAT(run.Texts("message"), ElementsAre(HasSubstr("検査用数字")));
    EXPECT_THAT(run.After("refused").Texts("control"), ElementsAre(HasSubstr("登録されていません")));
    EXPECT_THAT(run.After("taken").Texts("control"), ElementsAre(HasSubstr("登録されています")));
}

TEST(PersonalNumber, TheReplayStepRefusesAWrongCheckDigit) {
    const Reports run = TestCompany().TryPlay(std::string("personal-number ") + kWrongCheckDigit);
    EXPECT_NE(run.status, 0);
    // Standard error is UTF-8.
    EXPECT_THAT(run.errors, HasSubstr(reinterpret_cast<const char*>(u8"検査用数字")));
}

}  // namespace
