// What is particular to forms 12, 13 and 14.
#include <gmock/gmock.h>

#include "base/win32.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/replay_run.h"
#include "util/text/format.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Entry 0 of the list is an era in its own right, so an empty item must not be taken for 0.
// Reading with at() also demands that the field is on the page, blank or not.
TEST(Form12, AnEmptyEraPrintsNothing) {
    const Reports all = TestCompany().Play(
        "answer yes\n open 12\n echo empty\n print page.pdf\n choose 020 0\n echo chosen\n print page.pdf");
    EXPECT_EQ(all.After("empty").Fields().at(2140), "");
    EXPECT_EQ(all.After("chosen").Fields().at(2140), "明治");
}

TEST(Form13, TheRingInTheTitleFollowsTheKindOfFiling) {
    const TestCompany company;
    company.Play("answer yes\n open 13\n print 0.pdf\n choose 407 1\n print 1.pdf");
    // Gives the first of the two words that is on the page with a ring around it, or an empty
    // string if neither is. Find may return null, so run is tested before any_of calls the lambda
    // that dereferences it.
    const auto ringedWord = [&](const char* file) -> std::string {
        const PdfPage page = company.Page(file);
        for (const char* word : {"選択", "変更"}) {
            const PdfRun* run = page.Find(word);
            const auto holds = [run](const PdfRing& ring) { return ring.Holds(*run, /*room=*/0); };
            if (run && std::ranges::any_of(page.rings, holds)) return word;
        }
        return "";
    };
    EXPECT_EQ(ringedWord("0.pdf"), "選択");
    EXPECT_EQ(ringedWord("1.pdf"), "変更");
}

// Heisei ended on 30 April of its year 31. The two closing dates are therefore neighbours, 31/4/30
// and 31/5/1, and only month and day are typed again between the prints.
TEST(Form14, AClosingDateAfterHeiseiAsksForNoPersonalNumber) {
    const Reports all = TestCompany().Play(R"(filer individual
        open 14
        type 001 31
        type 002 4
        type 438 31
        type 440 4
        type 442 30
        echo last day
        print page.pdf
        type 440 5
        type 442 1
        echo after
        print page.pdf)");
    EXPECT_THAT(all.After("last day").Texts("message"), ElementsAre(HasSubstr("個人番号")));
    // No template report means that the print stopped at the message and no page was made.
    EXPECT_THAT(all.After("last day").Texts("template"), IsEmpty());
    EXPECT_THAT(all.After("after").Texts("template"), ElementsAre("2510"));
}

}  // namespace
