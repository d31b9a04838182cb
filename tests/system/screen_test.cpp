// From the open command to the saved value, on form 10_3.
#include <gmock/gmock.h>

#include "base/bstr.h"
#include "base/win32.h"
#include "host/common/host_files.h"
#include "host/services/store/store_file.h"
#include "host/services/store/store_format.h"
#include "tests/support/replay_run.h"
#include "util/text/format.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::Not;
using testing::SizeIs;

TEST(Screen, ImportedAndTypedValuesAreThereAfterARestart) {
    const TestCompany company;
    const Reports first = company.Play(R"(base-info 1005 012
        open 10_3
        key F5
        echo declined
        items
        echo accepted
        answer yes
        key F5
        type 045 1,234,567
        type 029 表示①～－
        open 10_3
        enter 046 打ちかけ)");
    EXPECT_THAT(first.After("declined").Items(), ElementsAre(std::pair(8451, "4")));
    EXPECT_THAT(first.Texts("usage"), ElementsAre("screen 261"));

    const Reports second = company.Play("open 10_3\n cells\n items\n module\n close\n module");
    auto cells = second.Cells();
    EXPECT_EQ(cells["006"].text, "012");
    EXPECT_EQ(cells["029"].text, "表示①～－");
    EXPECT_EQ(cells["045"].text, "1,234,567");
    EXPECT_EQ(cells["046"].text, "打ちかけ");
    EXPECT_THAT(cells["209"].text, SizeIs(13));
    EXPECT_EQ(second.Items()[8444], "1234567");
    EXPECT_THAT(second.Texts("module"), ElementsAre("busy", "idle"));
}

TEST(Screen, TheSelectorMovesAValueToTheCellsOfTheOtherEdition) {
    const Reports run = TestCompany().Play(R"(open 10_3
        type 194 株式会社見本
        choose FormSelector 3
        type 013 ミホン
        focus
        key Shift+Tab
        focus
        cells
        items)");
    auto cells = run.Cells();
    EXPECT_TRUE(cells["014"].active);
    EXPECT_EQ(cells["014"].text, "株式会社見本");
    EXPECT_FALSE(cells["194"].active || cells["209"].active);
    EXPECT_THAT(run.Texts("focus"), ElementsAre("014", "013"));
    EXPECT_EQ(run.Items()[8451], "3");
}

// A minus number that cuts to zero at its cell's decimals, as an application may store one, and a stored
// minus zero show and print as a stored zero does: no "-0" on screen, an empty box on paper. A ratio of -0.5
// keeps its sign, so the print would stop for it; the ratio keeps the last value there.
TEST(Screen, ANumberThatCutsToZeroShowsAndPrintsAsAStoredZeroDoes) {
    const struct {
        int item;
        const char* cell;
        int field;
    } kNumbers[] = {{8400, "001", 2010}, {8432, "033", 2139}, {8434, "035", 2390}};
    const TestCompany company;
    company.Play("echo made");
    services::SaveValues(ToWide(company.DataFolder() + "\\form_10_3.dat"),
                         {{8400, -0.0}, {8432, -0.0}, {8434, -0.0}});
    std::string steps = "answer yes\n";
    const auto round = [&steps](const std::string& name, const std::string& sets) {
        steps += sets + "echo " + name + "\nopen 10_3\ncells\nprint page.pdf\nclose\n";
    };
    round("-0", "");
    for (const char* value : {"-0.04", "-0.0000001"}) {
        round(value, Format("set 8400 %s\nset 8432 %s\nset 8434 %s\n", value, value, value));
    }
    round("-0.5", "set 8400 -0.5\nset 8432 -0.5\n");
    round("0", "set 8400 0\nset 8432 0\nset 8434 0\n");
    const Reports all = company.Play(steps);

    const Reports zero = all.After("0");
    for (const char* name : {"-0", "-0.04", "-0.0000001", "-0.5"}) {
        SCOPED_TRACE(name);
        const Reports reports = all.After(name);
        EXPECT_THAT(reports.Texts("message"), Not(Contains(HasSubstr("印刷できません"))));
        for (const auto& [item, cell, field] : kNumbers) {
            EXPECT_EQ(reports.Cells()[cell].text, zero.Cells()[cell].text) << "cell " << cell;
            EXPECT_EQ(reports.Fields()[field], zero.Fields()[field]) << "field " << field;
        }
    }
}

TEST(Screen, InputThatDoesNotFitIsRefusedAndTheOldValueStays) {
    const Reports run = TestCompany().Play(
        "open 10_3\n type 001 29\n type 029 卸売\n"
        "type 001 二九\n type 001 123\n key Escape\n cells\n items");
    EXPECT_THAT(run.Texts("message"), SizeIs(2));
    EXPECT_EQ(run.Cells()["001"].text, "29");
    EXPECT_EQ(run.Items()[8400], "29");
    EXPECT_EQ(run.Items()[8428], "卸売");
}

TEST(Screen, ADamagedFileIsNamedAndLeftAsItIs) {
    const TestCompany company;
    company.Play("set 8428 卸売");
    const std::string file = company.DataFolder() + "\\form_10_3.dat";
    const std::string damaged = ReadBytes(file).substr(0, 20);
    WriteBytes(file, damaged);

    const Reports run = company.TryPlay("# a comment\n open 10_3\n echo not reached");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.errors, HasSubstr("line 2"));
    EXPECT_THAT(run.Texts("message"), ElementsAre(HasSubstr("form_10_3.dat")));
    EXPECT_THAT(run.Texts("echo"), IsEmpty());
    EXPECT_EQ(ReadBytes(file), damaged);
}

// How long a replay with a huge stored text may play before it fails: opening the form and giving the cell
// the focus must cost about what reading the file costs, so neither may measure more of the text than its
// box shows, nor lay all of it out in the editor.
constexpr int kHugePatience = 60'000;

// Form 10_3 of the company holds only a text of half a million characters in 8428, cell 029.
std::string StoreAHugeText(const TestCompany& company) {
    constexpr int kCharacters = 1 << 19;
    std::string huge;
    for (int i = 0; i < kCharacters; ++i) huge += "長";
    company.Play("set 8428 卸売");
    WriteBytes(company.DataFolder() + "\\form_10_3.dat", services::SerializeStore({{8428, ToUtf8(huge)}}));
    return huge;
}

TEST(Screen, AHugeStoredTextOpensAboutAsFastAsItsFileIsRead) {
    const TestCompany company;
    StoreAHugeText(company);

    const Reports run = company.TryPlay("open 10_3\n echo opened", kHugePatience);
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_THAT(run.Texts("echo"), ElementsAre("opened"));
}

TEST(Screen, AHugeStoredTextTakesTheFocusAboutAsFastAsItsFormOpensAndStaysAsItIs) {
    const TestCompany company;
    const std::string huge = StoreAHugeText(company);

    const Reports run =
        company.TryPlay("open 10_3\n click 029\n focus\n key Tab\n focus\n items", kHugePatience);
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_THAT(run.Texts("focus"), ElementsAre("029", "030"));
    EXPECT_TRUE(run.Items()[8428] == huge) << "the stored text has changed";
}

TEST(Screen, ACharacterThatAPageCannotPrintIsRefusedInTheCellAndInTheBaseInformation) {
    const TestCompany company;
    const Reports run = company.Play(
        "open 10_3\n type 029 卸売\n type 029 卸\uE000売\n key Escape\n"
        "key F3\n type 1003 見本\uE000\n click 1\n click 2\n items");
    EXPECT_THAT(run.Texts("message"),
                ElementsAre("外字（U+E000）は印刷できません。ほかの文字で入力してください。",
                            AllOf(HasSubstr("「名称（屋号）」"), HasSubstr("外字（U+E000）"))));
    EXPECT_EQ(run.Items()[8428], "卸売");

    const Reports step = company.TryPlay("base-info 1003 見本\r商事");
    EXPECT_NE(step.status, 0);
    EXPECT_THAT(step.errors, HasSubstr(reinterpret_cast<const char*>(u8"改行は入力できません")));
}

TEST(Screen, AStepThatFailsStillSavesTheOpenForm) {
    const TestCompany company;
    EXPECT_NE(company.TryPlay("open 10_3\n type 029 卸売\n key F11\n type 999 x").status, 0);
    EXPECT_EQ(company.Play("open 10_3\n items").Items()[8428], "卸売");
}

// A click chooses a list cell as it chooses any other; F4 opens its list, and closes it again with the entry
// that its box shows.
TEST(Screen, AListOpensWithF4AndKeepsWhatItShowsWhenF4ClosesIt) {
    const Reports run = TestCompany().Play(R"(open 4
        click 004
        key Down
        focus
        click 004
        key F4
        key Down
        key F4
        focus
        items)");
    EXPECT_THAT(run.Texts("focus"), ElementsAre("005", "004"));
    EXPECT_EQ(run.Items()[4603], "1");
}

TEST(Screen, TheKeysReachTheHost) {
    const Reports run = TestCompany().Play(R"(open 10_3
        key Alt+Right
        status
        key F1
        status
        key F3
        window
        type 1003 合同会社見本
        click 102
        click 1
        answer yes
        key F5
        items)");
    EXPECT_THAT(run.Texts("status"), ElementsAre(HasSubstr("110%"), HasSubstr("1030000")));
    EXPECT_THAT(run.Texts("window"), ElementsAre("基本情報"));
    EXPECT_EQ(run.Items()[8413], "合同会社見本");
    EXPECT_THAT(run.Items(), Not(Contains(Key(8452)))) << "an individual has no corporate number";
}

}  // namespace
