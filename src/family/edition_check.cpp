/*
 * Decides whether to ask the user about the chosen form edition, given the filing date. ShouldAsk
 * drops repeated questions, FilingDay turns year and month into a day serial, and
 * IsEditionQuestionable compares the choice with the edition that FittingEdition finds among those
 * on offer.
 */
#include "family/edition_check.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "util/date.h"

namespace {

// Heisei 1 is 1989, so year 29 becomes 2017.
constexpr int kYearBeforeHeisei = 1988;
constexpr int kLastYear = 9999;

struct EditionSwitchDate {
    int edition;
    int year;
    int month;
};

// Edition 2 is the one before all these.
constexpr EditionSwitchDate kEditionSwitchDates[] = {
    {1, 2010, 4}, {3, 2014, 4}, {4, 2016, 1}, {5, 2016, 4}, {6, 2017, 1}, {7, 2017, 4},
};

// The editions on offer in version case 1, 2 and so on, oldest first.
constexpr std::initializer_list<int> kOfferedEditions[] = {
    {2, 1},    {1, 3},       {3, 4}, {1, 3, 4},    {4, 5},    {3, 4, 5}, {3, 4, 6},
    {4, 5, 6}, {3, 4, 5, 6}, {5, 6}, {3, 4, 6, 7}, {4, 6, 7}, {6, 7},
};

// Earlier cases let an edition pass that they do not offer.
constexpr int kFirstStrictCase = 7;

bool Offers(std::initializer_list<int> offered, int edition) {
    return std::ranges::count(offered, edition) > 0;
}

int FittingEdition(std::initializer_list<int> offered, int filingDay) {
    int fitting = *offered.begin();
    // The last match wins, so the table must stay in date order. For editions 3, 4 and 6 and a
    // filing day of 1 May 2016 the answer is 4: edition 5 is not offered and 6 starts in 2017.
    for (const auto& [edition, year, month] : kEditionSwitchDates) {
        if (Offers(offered, edition) && filingDay >= CDate(year, month, 1).Serial()) fitting = edition;
    }
    return fitting;
}

}  // namespace

int FilingDay(int heiseiYear, int month) {
    // Capping the year before adding keeps a huge input from overflowing. Year 0 or an invalid
    // date falls back to today.
    const int year = std::min(heiseiYear, kLastYear) + kYearBeforeHeisei;
    if (heiseiYear != 0 && CDate::IsValidYmd(year, month, 1)) return CDate(year, month, 1).Serial();
    CDate today;
    today.SetToday();
    return today.Serial();
}

bool IsEditionQuestionable(int filingDay, int edition, int versionCase) {
    if (versionCase < 1 || versionCase > std::ssize(kOfferedEditions)) return false;
    const auto offered = kOfferedEditions[versionCase - 1];
    // In case 3, edition 2 passes without a question; in case 7, which does not offer it either,
    // it is questioned.
    if (versionCase < kFirstStrictCase && !Offers(offered, edition)) return false;
    return edition != FittingEdition(offered, filingDay);
}

bool EditionCheck::ShouldAsk(int heiseiYear, int month, int edition, int versionCase) {
    if (versionCase == 0) return false;
    // The same year, month and edition are judged once in a row; changing one of them, even back
    // to an earlier value, has them judged again.
    if (checked_ && heiseiYear == heiseiYear_ && month == month_ && edition == edition_) return false;
    heiseiYear_ = heiseiYear;
    month_ = month;
    edition_ = edition;
    checked_ = true;
    return IsEditionQuestionable(FilingDay(heiseiYear, month), edition, versionCase);
}
