// What is particular to forms 1 to 8.
#include <gmock/gmock.h>

#include "base/win32.h"
#include "tests/support/replay_run.h"
#include "util/text/format.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Entry 0 is a real era and must ring something, while an item never filled, or emptied again by
// Delete, must not. The last part sets the number directly in its item, without going through a
// cell, and printing must still check it.
TEST(Form1, AnEmptyEraRingsNothingAndAHiddenNumberIsStillChecked) {
    const Reports all = TestCompany().Play(R"(answer yes
        open 1
        echo empty
        print page.pdf
        choose 043 0
        echo chosen
        print page.pdf
        key Delete
        echo emptied
        print page.pdf
        set 4062 5
        set 4063 1234567890123
        open 1
        echo hidden
        print page.pdf)");
    EXPECT_EQ(all.After("empty").Boxes(2054, 4), "");
    EXPECT_EQ(all.After("chosen").Fields()[2054], "○");
    // Read with at(), so the field must be on the page and blank, not missing.
    EXPECT_EQ(all.After("emptied").Fields().at(2054), "");
    EXPECT_THAT(all.After("hidden").Texts("message"), Contains(HasSubstr("法人番号が正しくありません")));
}

// Version case 1 offers editions 2 and 1.
TEST(Form2, Edition4KeepsWhatIsTypedAndEdition2HasTenLinesForTheConfirmation) {
    // The two editions are played one after the other on the same stored data. Cells 187 and 189
    // show which layout is up, as the heading sits in the first for edition 4 and in the second
    // for edition 2.
    const Reports all = TestCompany().Play(R"(answer yes
        set 4249 4
        open 2
        type 207 麹町
        type 203 見本商事
        click 049
        echo four
        items
        cells
        version-case 11 1
        set 4249 2
        open 2
        type 044 十行目
        echo two
        cells
        print page.pdf)");
    auto items = all.After("four").Items();
    EXPECT_EQ(items[4203], "麹町");
    EXPECT_EQ(items[4213], "見本商事");
    // The click on 049 is stored as 1, so a tick is kept in the same way as the typed texts.
    EXPECT_EQ(items[4248], "1");
    EXPECT_EQ(all.After("four").Cells()["187"].text, "参　考　事　項");

    const Reports two = all.After("two");
    EXPECT_EQ(two.Cells()["187"].text, "");
    EXPECT_EQ(two.Cells()["189"].text, "参　考　事　項");
    EXPECT_EQ(two.Fields()[2234], "十行目");
    // Asks whether the field exists at all, since comparing its text with an empty string would
    // also accept a blank field.
    EXPECT_FALSE(two.Fields().contains(2336));
}

// Version case 1 offers the editions before the base period, 2 and 1; case 3 offers 3 and 4.
TEST(Form3, TheNamesAndCodesAreThoseOfTheEditionThatTheWindowOpensWithAndThePageFollowsTheSelector) {
    // Three stages are marked: an edition that is on offer, a stored one that is not, and a change
    // of the selector in an open window. The screen and print codes, the template and the window's
    // texts are compared across them.
    const Reports all = TestCompany().Play(R"(answer yes
        tax-date 2011 12 31
        version-case 10 1
        set 4462 1
        echo old
        open 3
        window
        read Todokede3_Label1
        print page.pdf
        close
        version-case 10 3
        echo not on offer
        open 3
        window
        read Todokede3_Label1
        print page.pdf
        echo changed
        choose FormSelector 3
        window
        read Todokede3_Label1
        print page.pdf)");
    const Reports old = all.After("old");
    EXPECT_THAT(old.Texts("usage"), ElementsAre("screen 252", "print 35201"));
    EXPECT_THAT(old.Texts("template"), ElementsAre("2504"));
    EXPECT_THAT(old.Texts("control"), ElementsAre(Not(HasSubstr("(基準期間用)"))));
    // Item 4462 still holds 1, which case 3 does not offer. The form opens with another edition
    // instead, as the codes 253 and 35301 and the label show.
    const Reports standIn = all.After("not on offer");
    EXPECT_THAT(standIn.Texts("usage"), ElementsAre("screen 253", "print 35301"));
    EXPECT_THAT(standIn.Texts("control"), ElementsAre(HasSubstr("(基準期間用)")));
    EXPECT_NE(standIn.Texts("window"), old.Texts("window"));
    // The window keeps the edition that it opened with, and the page follows the selector.
    const Reports changed = all.After("changed");
    // No new screen record appears, since choosing an edition does not open the form again. The
    // print record keeps the code 35301 of the edition that the window opened with.
    EXPECT_THAT(changed.Texts("usage"), ElementsAre("print 35301"));
    // Here the selector decides, so this page may use another edition's template than the print
    // code suggests.
    EXPECT_THAT(changed.Texts("template"), ElementsAre("2506"));
    EXPECT_EQ(changed.Texts("window"), standIn.Texts("window"));
    EXPECT_EQ(changed.Texts("control"), standIn.Texts("control"));
}

TEST(Form3, ABookThatDoesNotOpenLeavesNoUsageRecord) {
    const TestCompany company;
    company.Play("set 4446 卸売");
    // The first play has ended by now, so these bytes are what the next one finds as the form's
    // data.
    WriteBytes(company.DataFolder() + "\\form_3.dat", "damaged");
    const Reports run = company.TryPlay("open 3");
    EXPECT_THAT(run.Texts("message"), ElementsAre(HasSubstr("form_3.dat")));
    // A usage record may therefore be written only once the Book has opened, not when the command
    // arrives.
    EXPECT_THAT(run.Texts("usage"), IsEmpty());
}

// No filer is set here, unlike in the tests that need an individual. The first print must stop and
// ask, and the second must go through once the number is registered, with the form open all the
// while.
TEST(Form7, AsksEvenACorporationForThePersonalNumber) {
    const Reports all = TestCompany().Play(Format(R"(open 7
        type 001 28
        type 002 6
        echo unregistered
        print page.pdf
        personal-number %s
        echo registered
        cells
        print page.pdf)",
                                                  kPersonalNumber));
    EXPECT_THAT(all.After("unregistered").Texts("message"), ElementsAre(HasSubstr("個人番号")));
    EXPECT_THAT(all.After("unregistered").Texts("template"), IsEmpty());
    // The screen shows twelve asterisks in place of the digits, while the page carries the number
    // in full.
    EXPECT_EQ(all.After("registered").Cells()["156"].text, "************");
    EXPECT_EQ(all.After("registered").Boxes(2601, 12), kPersonalNumber);
}

}  // namespace
