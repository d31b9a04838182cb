// A date by Japanese era. Eras count from 1 (明和, 1764); era 0 is everything before.
#pragma once

#include "util/date.h"

namespace Era {
enum : int { Meiji = 16, Taisho = 17, Showa = 18, Heisei = 19, Reiwa = 20 };
}  // namespace Era

int GetEraIndex(const CDate& date);
int GetEraYear(const CDate& date);

struct EraDate {
    int year = 0;
    int month = 0;
    int day = 0;
    int era = 0;

    static EraDate FromDate(const CDate& date);
    void Set(int eraYear, int newMonth, int newDay, int eraIndex) {
        *this = {eraYear, newMonth, newDay, eraIndex};
    }
    // 0 for an era that does not exist.
    int GetWesternYear() const;
    // A date past the end of its era still gives the Gregorian date.
    CDate ToDate() const;
};
