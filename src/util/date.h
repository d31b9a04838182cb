// A Gregorian date from 1758-01-01, which is serial day 0 and also stands for no date, to 9999-12-31.
#pragma once

class CDate {
public:
    explicit CDate(int serial = 0);
    CDate(int year, int month, int day) { Assign(year, month, day); }

    // A month beyond the year, or a day up to 31 beyond the month, carries over. What cannot be stored
    // becomes serial 0.
    void Assign(int year, int month, int day);
    CDate& SetDate(int year, int month, int day);
    void SetToday();

    int Serial() const { return serial_; }
    int Year() const { return year_; }
    int Month() const { return month_; }
    int Day() const { return day_; }
    // Whether the last assignment named a day that does not exist.
    bool IsInvalid() const { return invalid_; }

    // The day is not compared with the length of the month.
    static bool IsValidYmd(int year, int month, int day);
    static bool IsLeapYear(int year);
    static int DaysBeforeYear(int year);
    static int DaysBeforeMonth(int year, int month);
    static int YearFromSerial(int serial);
    static int MonthFromSerial(int serial, int year);
    static int DayFromSerial(int serial, int year, int month);

private:
    int serial_ = 0;
    int year_ = 0;
    int month_ = 0;
    int day_ = 0;
    bool invalid_ = false;
};
