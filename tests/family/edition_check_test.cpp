/*
 * Checks which editions are questioned for a filing month under each version case, and when the
 * same question is not put again. Passing gathers the accepted editions into one text, so that a
 * table row compares a whole set at once.
 */
#include "family/edition_check.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The editions from 1 to 7 that pass without a question.
std::string Passing(int versionCase, int heiseiYear, int month) {
    std::string passing;
    for (int edition = 1; edition <= 7; ++edition) {
        if (!IsEditionQuestionable(FilingDay(heiseiYear, month), edition, versionCase))
            passing += '0' + edition;
    }
    return passing;
}

TEST(EditionCheck, QuestionsAnEditionOnTheWrongSideOfASwitchDate) {
    // In case 1, edition 1 is questioned in 22/3 and edition 2 in 22/4. Cases 0 and 14 question
    // nothing.
    const struct {
        int versionCase, year, month;
        const char* passing;
    } cases[] = {
        {1, 22, 3, "234567"},  {1, 22, 4, "134567"},   {2, 26, 3, "124567"}, {2, 26, 4, "234567"},
        {3, 27, 12, "123567"}, {3, 28, 1, "124567"},   {4, 26, 3, "12567"},  {4, 26, 4, "23567"},
        {4, 28, 1, "24567"},   {5, 28, 3, "123467"},   {5, 28, 4, "123567"}, {6, 27, 12, "12367"},
        {6, 28, 3, "12467"},   {6, 28, 4, "12567"},    {7, 27, 12, "3"},     {7, 28, 12, "4"},
        {7, 29, 1, "6"},       {8, 20, 1, "4"},        {8, 28, 4, "5"},      {9, 28, 3, "4"},
        {9, 28, 12, "5"},      {10, 27, 1, "5"},       {10, 29, 1, "6"},     {11, 29, 3, "6"},
        {11, 29, 4, "7"},      {12, 28, 12, "4"},      {13, 28, 1, "6"},     {13, 29, 4, "7"},
        {0, 28, 1, "1234567"}, {14, 28, 1, "1234567"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Passing(c.versionCase, c.year, c.month), c.passing)
            << c.versionCase << " " << c.year << "/" << c.month;
    }
}

TEST(EditionCheck, AFormWithoutADateIsFiledAfterEverySwitch) {
    // Year 0, the months 0 and 13 and a year that would overflow an int when added to all give the
    // result that 29/4 has in case 11.
    for (const auto& [year, month] : {std::pair(0, 4), {27, 0}, {27, 13}, {2147483647, 1}}) {
        EXPECT_EQ(Passing(11, year, month), "7");
    }
}

TEST(EditionCheck, AsksOnceForTheSameYearMonthAndEdition) {
    EditionCheck check;
    EXPECT_TRUE(check.ShouldAsk(28, 4, 3, 3));
    EXPECT_FALSE(check.ShouldAsk(28, 4, 3, 3));
    EXPECT_TRUE(check.ShouldAsk(28, 5, 3, 3));
    // Edition 4 passes, yet this call replaces what the check remembers, so edition 3 is asked
    // about again in the same month.
    EXPECT_FALSE(check.ShouldAsk(28, 5, 4, 3));
    EXPECT_TRUE(check.ShouldAsk(28, 5, 3, 3));
}

}  // namespace
