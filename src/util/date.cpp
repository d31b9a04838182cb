#include "util/date.h"

#include <algorithm>
#include <ctime>

namespace {

constexpr int kFirstYear = 1758;
constexpr int kLastYear = 9999;
constexpr int kMonthsInYear = 12;
constexpr int kLongestMonth = 31;

int MonthLength(int year, int month) {
    constexpr int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return kLengths[month - 1] + (month == 2 && CDate::IsLeapYear(year));
}

// Counted from the year 1, and wide enough for any year.
constexpr long long DaysBefore(long long year) {
    const long long past = year - 1;
    return 365 * past + past / 4 - past / 100 + past / 400;
}

long long SerialOfNewYear(int year) { return DaysBefore(year) - DaysBefore(kFirstYear); }

}  // namespace

CDate::CDate(int serial)
    : serial_(serial),
      year_(YearFromSerial(serial)),
      month_(MonthFromSerial(serial, year_)),
      day_(DayFromSerial(serial, year_, month_)) {}

void CDate::Assign(int year, int month, int day) {
    long long carriedYear = year;
    if (month <= 0) {
        month += kMonthsInYear;
        --carriedYear;
    } else {
        carriedYear += (month - 1) / kMonthsInYear;
        month = (month - 1) % kMonthsInYear + 1;
    }
    year = static_cast<int>(std::clamp<long long>(carriedYear, 0, kLastYear + 1));

    const bool storable = IsValidYmd(year, month, day);
    *this = CDate(storable ? DaysBeforeYear(year) + DaysBeforeMonth(year, month) + day - 1 : 0);
    invalid_ = year_ != year || month_ != month || day_ != day;
}

CDate& CDate::SetDate(int year, int month, int day) {
    Assign(year, month, day);
    return *this;
}

void CDate::SetToday() {
    constexpr int kTmBaseYear = 1900;
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    *this = local ? CDate(local->tm_year + kTmBaseYear, local->tm_mon + 1, local->tm_mday) : CDate(0, 0, 0);
}

bool CDate::IsValidYmd(int year, int month, int day) {
    return year >= kFirstYear && year <= kLastYear && month >= 1 && month <= kMonthsInYear && day >= 1 &&
           day <= kLongestMonth;
}

bool CDate::IsLeapYear(int year) { return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0); }

int CDate::DaysBeforeYear(int year) { return static_cast<int>(SerialOfNewYear(year)); }

int CDate::DaysBeforeMonth(int year, int month) {
    int days = 0;
    for (int past = 1; past < month && past <= kMonthsInYear; ++past) days += MonthLength(year, past);
    return days;
}

int CDate::YearFromSerial(int serial) {
    constexpr double kMeanYear = 365.2425;
    int year = kFirstYear + static_cast<int>(serial / kMeanYear) + 1;
    while (serial < SerialOfNewYear(year)) --year;
    return year;
}

int CDate::MonthFromSerial(int serial, int year) {
    const long long dayOfYear = serial - SerialOfNewYear(year);
    int month = 1;
    while (month < kMonthsInYear && dayOfYear >= DaysBeforeMonth(year, month + 1)) ++month;
    return month;
}

int CDate::DayFromSerial(int serial, int year, int month) {
    return static_cast<int>(serial - SerialOfNewYear(year) - DaysBeforeMonth(year, month) + 1);
}
