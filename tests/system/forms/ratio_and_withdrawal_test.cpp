// What is particular to forms 22, 23 and 25.
#include <gmock/gmock.h>

#include "base/win32.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/replay_run.h"
#include "util/text/format.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Other messages may stand beside the one looked for. Under Not, a single message that asks for
// the number is enough to fail.
const auto kAsksForPersonalNumber = Contains(HasSubstr("個人番号が登録されていません"));

// The filer is an individual whose number is registered throughout, so whatever differs between
// the six pages comes from the edition alone.
TEST(RatioForms, AnIndividualsNumberIsPrintedAndNotedInEdition4Alone) {
    const struct {
        const char* form;
        int editionItem;
    } kForms[] = {{"22", 6638}, {"23", 6842}};
    // What version case 7 offers.
    constexpr int kEditions[] = {3, 4, 6};
    const TestCompany company;
    std::string steps = Format("answer yes\nfiler individual\npersonal-number %s\n", kPersonalNumber);
    for (const auto& [form, editionItem] : kForms) {
        for (const int edition : kEditions) {
            const std::string name = Format("%s-%d.pdf", form, edition);
            // The edition is stored before the form opens, so that the form opens with it. The
            // close matters as well, because opening a form that is already open only activates
            // it. The name serves both as the mark in the reports and as the file to print.
            steps += Format("echo %s\nset %d %d\nopen %s\nprint %s\nclose\n", name.c_str(), editionItem,
                            edition, form, name.c_str());
        }
    }
    const Reports all = company.Play(steps);

    for (const auto& [form, editionItem] : kForms) {
        for (const int edition : kEditions) {
            const std::string name = Format("%s-%d.pdf", form, edition);
            SCOPED_TRACE(name);
            const PdfPage page = company.Page(name);
            // Nothing is typed into the forms, so the page's values are the personal number or
            // nothing at all.
            EXPECT_EQ(page.Values(), edition == 4 ? kPersonalNumber : "");
            EXPECT_EQ(all.After(name).Texts("note").size(), edition == 4 ? 1u : 0u);
            EXPECT_EQ(page.Text().find("個人番号又は") != std::string::npos, edition == 4);
            // The printed labels differ in three ways: edition 3 has neither wording, edition 6
            // has only the one for the corporate number, and edition 4 has both.
            EXPECT_EQ(page.Text().find("法人番号") != std::string::npos, edition != 3);
        }
    }
}

TEST(Form22, TheTotalsAreSmallerThanTheDatesHoweverShort) {
    const TestCompany company;
    company.Play("answer yes\nset 6623 1234\nset 6625 28\nopen 22\nprint page.pdf");
    const PdfPage page = company.Page("page.pdf");
    // The total is stored as 1234 but looked for with its comma, as it is grouped on paper.
    const PdfRun* total = page.Find("1,234");
    const PdfRun* year = page.Find("28");
    ASSERT_TRUE(total && year);
    // The sizes are compared as a ratio. If the year were set at 18, the total would have to be
    // 15, give or take 0.4, so a total as large as the date fails.
    EXPECT_NEAR(total->size, year->size * 15 / 18, 0.4);
}

TEST(Form25, PaperAndScreenCiteTheSameParagraph) {
    const struct {
        int edition;
        const char* citation;
    } kCases[] = {{2, "条第２項"}, {3, "条第４項"}, {4, "条第４項"}, {5, "条第５項"}, {6, "条第５項"}};
    const TestCompany company;
    // Version case 1 offers edition 2, and case 9 the others, which are chosen in the open window.
    std::string steps =
        "answer yes\nversion-case 57 1\nset 7248 2\nopen 25\necho 2\ncells\nprint 2.pdf\nclose\n";
    // The form was closed after edition 2, so it opens afresh under version case 9. From here one
    // window stays open and the selector alone changes the edition, which makes the cells prove
    // that the screen follows it.
    steps += "version-case 57 9\nopen 25\n";
    for (const auto& [edition, citation] : kCases) {
        // Edition 2 has been played above and is not on offer in case 9. The checks below still
        // cover it, as its mark and file are named in the same way.
        if (edition == 2) continue;
        steps += Format("choose FormSelector %d\necho %d\ncells\nprint %d.pdf\n", edition, edition, edition);
    }
    const Reports all = company.Play(steps);

    for (const auto& [edition, citation] : kCases) {
        SCOPED_TRACE(edition);
        EXPECT_THAT(all.After(std::to_string(edition)).Cells()["119"].text, HasSubstr(citation));
        const std::string text = company.Page(Format("%d.pdf", edition)).Text();
        EXPECT_THAT(text, HasSubstr(citation));
        // The first and the last place of the phrase are the same only if it does not occur twice.
        // A page without the phrase would pass too.
        EXPECT_EQ(text.find("下記のとおり"), text.rfind("下記のとおり")) << "two declarations";
    }
}

// The same form is printed three times: without a closing date, with one and no number registered,
// and with both. The dates are typed once, and the last print relies on their being stored when
// the form closes.
TEST(Form25, Edition6WantsAPersonalNumberOnlyOfABusinessThatHasClosed) {
    const Reports all = TestCompany().Play(Format(R"(filer individual
        open 25
        type 001 29
        type 002 12
        echo trading
        print page.pdf
        type 312 29
        type 314 11
        type 316 30
        echo closed
        print page.pdf
        close
        personal-number %s
        open 25
        echo registered
        print page.pdf)",
                                                  kPersonalNumber));
    // Other messages are allowed here. What counts is that none asks for the number and that the
    // page is printed.
    EXPECT_THAT(all.After("trading").Texts("message"), Not(kAsksForPersonalNumber));
    EXPECT_THAT(all.After("trading").Texts("template"), ElementsAre("2510"));
    EXPECT_THAT(all.After("closed").Texts("message"), kAsksForPersonalNumber);
    EXPECT_THAT(all.After("closed").Texts("template"), IsEmpty());
    // The number goes into the twelve boxes from 2662, and the thirteen from 2601 must stay blank,
    // so it cannot turn up in both places.
    EXPECT_EQ(all.After("registered").Boxes(2662, 12), kPersonalNumber);
    EXPECT_EQ(all.After("registered").Boxes(2601, 13), "");
}

}  // namespace
