/*
 * Checks CDate against the Windows calendar and EraDate against known era boundaries. A CDate
 * counts days from 1 January 1758, serial 0, and EraDate converts to and from it.
 */
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <tuple>

#include "base/win32.h"
#include "util/era_date.h"

namespace {

using Ymd = std::tuple<int, int, int>;

Ymd YmdOf(const CDate& date) { return {date.Year(), date.Month(), date.Day()}; }

TEST(Date, CountsDaysAsTheSystemCalendarDoes) {
    // FILETIME counts units of 100 nanoseconds, so a day has 86,400 seconds times 10,000,000.
    constexpr long long kTicksPerDay = 864'000'000'000;
    const SYSTEMTIME first{.wYear = 1758, .wMonth = 1, .wDay = 1};
    FILETIME start;
    SystemTimeToFileTime(&first, &start);
    // Every day of one whole cycle of leap years, then a sample up to the year 9999.
    for (int serial = 0; serial <= 3010327; serial += serial < 146097 ? 1 : 97) {
        const auto time = std::bit_cast<FILETIME>(std::bit_cast<long long>(start) + serial * kTicksPerDay);
        SYSTEMTIME day;
        FileTimeToSystemTime(&time, &day);
        ASSERT_EQ(YmdOf(CDate(serial)), Ymd(day.wYear, day.wMonth, day.wDay));
        ASSERT_EQ(CDate(day.wYear, day.wMonth, day.wDay).Serial(), serial);
    }
    EXPECT_EQ(CDate(9999, 12, 31).Serial(), 3010327);
}

TEST(Date, CarriesOverAndFlagsDaysThatDoNotExist) {
    // Also a real date, so only the invalid flag tells a rejected date from serial 0.
    const Ymd none{1758, 1, 1};
    // Months carry over silently: month -3 of 2021 is September 2020. An impossible 29 February
    // moves to 1 March and is flagged, while values out of range fall back to the first day.
    const std::tuple<Ymd, Ymd, bool> cases[] = {
        {none, none, false},
        {{2000, 2, 29}, {2000, 2, 29}, false},
        {{1900, 2, 29}, {1900, 3, 1}, true},
        {{2020, 13, 1}, {2021, 1, 1}, false},
        {{2021, -3, 5}, {2020, 9, 5}, false},
        {{2021, -13, 5}, none, true},
        {{2021, 1, 0}, none, true},
        {{10000, 1, 1}, none, true},
        {{INT_MAX, INT_MAX, 1}, none, true},
    };
    for (const auto& [given, stored, invalid] : cases) {
        const auto date = std::make_from_tuple<CDate>(given);
        EXPECT_EQ(YmdOf(date), stored);
        EXPECT_EQ(date.IsInvalid(), invalid) << std::get<0>(given);
    }
}

TEST(EraDate, ChangesOnTheFirstDayOfAnEra) {
    const std::tuple<Ymd, int, int> cases[] = {
        {{1763, 12, 31}, 0, 13},           {{1764, 1, 1}, 1, 1},           {{1912, 7, 29}, Era::Meiji, 45},
        {{1926, 12, 24}, Era::Taisho, 15}, {{1989, 1, 7}, Era::Showa, 64}, {{1989, 1, 8}, Era::Heisei, 1},
        {{2019, 4, 30}, Era::Heisei, 31},  {{2019, 5, 1}, Era::Reiwa, 1},
    };
    for (const auto& [day, era, year] : cases) {
        const EraDate date = EraDate::FromDate(std::make_from_tuple<CDate>(day));
        EXPECT_EQ(std::pair(date.era, date.year), std::pair(era, year));
        EXPECT_EQ(YmdOf(date.ToDate()), day);
    }
    // The era's end is not enforced on the way back: May of Heisei 31 still converts, though that
    // day reads as Reiwa 1.
    EXPECT_EQ(YmdOf(EraDate{31, 5, 1, Era::Heisei}.ToDate()), Ymd(2019, 5, 1));
    EXPECT_TRUE((EraDate{1, 1, 1, Era::Reiwa + 1}.ToDate().IsInvalid()));
}

}  // namespace
