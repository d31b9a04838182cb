// The check of a corporate number (法人番号): 13 digits, the first being the check digit of the rest.
#pragma once

#include <string_view>

enum class HojinBangoResult : int {
    Valid = 0,
    Empty = 1,
    NotDigits = 2,
    WrongLength = 3,
    WrongCheckDigit = 4
};

HojinBangoResult CheckHojinBango(std::string_view text);
