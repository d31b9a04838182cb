#include "util/text/hojin_bango.h"

HojinBangoResult CheckHojinBango(std::string_view text) {
    constexpr size_t kLength = 13;
    constexpr int kModulus = 9;
    if (text.empty()) return HojinBangoResult::Empty;
    if (text.size() != kLength) return HojinBangoResult::WrongLength;
    if (text.find_first_not_of("0123456789") != text.npos) return HojinBangoResult::NotDigits;

    int sum = 0;
    for (size_t fromRight = 1; fromRight < kLength; ++fromRight) {
        sum += (text[kLength - fromRight] - '0') * (fromRight % 2 ? 1 : 2);
    }
    const int checkDigit = kModulus - sum % kModulus;
    return text.front() - '0' == checkDigit ? HojinBangoResult::Valid : HojinBangoResult::WrongCheckDigit;
}
