// Any value in any field is shown as that value or as asterisks, and an amount keeps every digit.
#include <bit>
#include <cmath>

#include "print/handler/print_number.h"
#include "tests/fuzz/fuzz.h"

namespace {

using namespace NumberFormat;

void CheckShownValue(const std::string& text, double value, int decimals, NumberFormatFlags flags) {
    REQUIRE(text.find_first_not_of("-0123456789,.") == text.npos);
    const double shown = ParseNumberText(text);
    REQUIRE((shown < 0) == (value < 0 && shown != 0 && flags & MinusSign));
    if (decimals < 0) return;

    const double unit = std::pow(10, -decimals);
    const double slack = 1e-13 * std::max(std::fabs(value), unit);
    const double mostLost = flags & RoundHalfUp ? unit / 2 : flags & RoundUp ? 0 : unit;
    const double lost = std::fabs(value) - std::fabs(shown);
    REQUIRE(lost <= mostLost + slack && lost >= mostLost - unit - slack);
}

void CheckField(double value, int digits, int decimals, NumberFormatFlags flags) {
    std::string text, printed;
    const bool fits = FormatNumberField(value, text, digits, decimals, flags);
    if (fits) {
        CheckShownValue(text, value, decimals, flags);
    } else {
        REQUIRE(text.find_first_not_of('*') == text.npos);
    }
    if (FormatPrintNumber(value, printed, digits, decimals, flags)) REQUIRE(fits && printed.ends_with(text));
}

// A whole number of yen, or of hundredths, needs no rounding, so no way of rounding may change it.
void CheckAmount(long long units, int decimals, NumberFormatFlags rounding) {
    std::string text;
    REQUIRE(FormatNumberField(units / std::pow(10, decimals), text, /*digits=*/20, decimals,
                              rounding | MinusSign | Thousands | ZeroAsDigit | KeepTrailingZeros));
    std::erase_if(text, [](char c) { return c == ',' || c == '.'; });
    REQUIRE(std::stoll(text) == units);
}

// Mostly the size of a real field, but now and then anything at all.
int TakeCount(FuzzedDataProvider& input) {
    return input.ConsumeBool() ? input.ConsumeIntegral<int>() : input.ConsumeIntegralInRange(-20, 20);
}

}  // namespace

FUZZ_TARGET(input) {
    // Fourteen digits: a double cannot be relied on for a fifteenth behind a decimal point.
    constexpr long long kMostUnits = 99'999'999'999'999;
    const auto flags = input.ConsumeIntegral<uint16_t>();
    const int digits = TakeCount(input);
    const int decimals = TakeCount(input);
    CheckField(std::bit_cast<double>(input.ConsumeIntegral<uint64_t>()), digits, decimals, flags);
    const long long units = input.ConsumeIntegralInRange(-kMostUnits, kMostUnits);
    CheckAmount(units, input.ConsumeIntegralInRange(0, 4), flags & (RoundUp | RoundHalfUp));

    const double parsed = ParseNumberText(input.ConsumeRemainingBytesAsString());
    REQUIRE(!std::isnan(parsed));
    CheckField(parsed, digits, decimals, flags);
}
