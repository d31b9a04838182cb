#include "util/text/number_format.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "util/text/format.h"
#include "util/text/mbcs.h"

namespace {

using namespace NumberFormat;

// The decimal digits that a double holds reliably.
constexpr int kPrecision = 15;
constexpr int kGroupSize = 3;

struct Field {
    int width;
    int integerDigits;  // negative when the width cannot hold the decimals and the sign
    int allDigits;
};

struct Digits {
    std::string integer;
    std::string fraction;
};

Field MeasureField(int digits, int decimals, NumberFormatFlags flags) {
    if (digits > 0) {
        const int integerDigits = std::max(digits - decimals, 0);
        return {CalcNumberWidth(integerDigits, decimals, flags), integerDigits, digits};
    }
    const int room = -digits - (decimals > 0 ? decimals + 1 : 0) - (flags & MinusSign ? 1 : 0);
    const int integerDigits = flags & Thousands ? room - room / (kGroupSize + 1) : room;
    return {-digits, integerDigits, integerDigits + decimals};
}

double NegativePowerOfTen(int exponent) {
    double power = 1;
    for (double square = 10; exponent > 0; exponent /= 2, square *= square) {
        if (exponent % 2) power *= square;
    }
    return 1 / power;
}

// One unit of the last reliable digit: what 1.005 lacks of being 1.005.
double PrecisionGuard(double scaled) {
    const int integerDigits = scaled < 1 ? 0 : static_cast<int>(std::log10(scaled)) + 1;
    return integerDigits < kPrecision ? NegativePowerOfTen(kPrecision - integerDigits) : 0;
}

double RoundMagnitude(double magnitude, int decimals, NumberFormatFlags flags) {
    const double unit = NegativePowerOfTen(decimals);
    const double scaled = magnitude / unit;
    if (scaled == 0 || !std::isfinite(scaled)) return scaled;

    double guard = PrecisionGuard(scaled);
    if (flags & RoundHalfUp) {
        guard += 0.5;
    } else if (flags & RoundUp && guard != 0) {
        guard = 1 - guard;
    }
    return std::floor(scaled + guard) * unit;
}

Digits FixedDigits(double magnitude, int decimals) {
    const std::string text = Format("%#.*f", decimals, magnitude);
    const size_t point = text.find('.');
    return {text.substr(0, point), text.substr(point + 1)};
}

Digits SignificantDigits(double magnitude, int count) {
    std::string text = Format("%.*e", std::max(count - 1, 0), magnitude);
    const size_t exponent = text.find('e');
    const int point = std::atoi(&text[exponent + 1]) + 1;
    text.resize(exponent);
    std::erase(text, '.');
    if (point <= 0) return {"0", std::string(-point, '0') + text};
    text.resize(std::max<size_t>(text.size(), point), '0');
    return {text.substr(0, point), text.substr(point)};
}

void InsertThousands(std::string& integer) {
    for (int at = static_cast<int>(integer.size()) - kGroupSize; at > 0; at -= kGroupSize) {
        integer.insert(at, 1, ',');
    }
}

void PadDecimals(std::string& text, int decimals) {
    if (text.find('.') == text.npos) text += '.';
    text.resize(text.find('.') + 1 + decimals, '0');
}

}  // namespace

bool FormatNumberField(double value, std::string& text, int digits, int decimals, NumberFormatFlags flags) {
    const int places = std::max(LimitDigitCount(decimals), 0);
    const Field field = MeasureField(LimitDigitCount(digits), places, flags);
    const auto overflow = [&] {
        text.assign(field.width, '*');
        return false;
    };

    const double magnitude =
        decimals < 0 ? std::fabs(value) : RoundMagnitude(std::fabs(value), places, flags);
    if (!std::isfinite(magnitude) || field.integerDigits < 0) return overflow();
    if (magnitude == 0 && (flags & ZeroAsDash || !(flags & ZeroAsDigit))) {
        text = flags & ZeroAsDash ? "-" : "";
        return true;
    }

    auto [integer, fraction] =
        decimals < 0 ? SignificantDigits(magnitude, field.width) : FixedDigits(magnitude, places);
    const bool signShown = value < 0 && magnitude != 0 && flags & MinusSign;
    const bool asConverted = flags & PadFraction && flags & FractionAsConverted;
    int fillWidth = flags & KeepTrailingZeros ? field.integerDigits : field.allDigits;
    if (!(flags & KeepTrailingZeros) && !asConverted) {
        fraction.erase(fraction.find_last_not_of('0') + 1);
        fillWidth -= static_cast<int>(fraction.size());
    }
    if (flags & ZeroFill) PadMbcs(integer, 0, signShown ? fillWidth - 1 : fillWidth, '0');
    if (flags & Thousands) InsertThousands(integer);

    text = (signShown ? "-" : "") + integer + (fraction.empty() ? "" : "." + fraction);
    if (std::ssize(text) > field.width) return overflow();
    if (flags & PadFraction && !asConverted && places > 0) PadDecimals(text, places);
    return true;
}

int LimitDigitCount(int count) {
    constexpr int kMostDigits = 1000;
    return std::clamp(count, -kMostDigits, kMostDigits);
}

int CalcNumberWidth(int integerDigits, int decimals, NumberFormatFlags flags) {
    return integerDigits + (decimals > 0 ? decimals + 1 : 0) +
           (flags & Thousands ? (integerDigits - 1) / kGroupSize : 0);
}

double ParseNumberText(std::string_view text) {
    // strtod alone would also take "inf", "nan" and hexadecimal.
    std::string number(SpanIncludingMbcs(text, " \t\n\v\f\r+-0123456789,.eE"));
    std::erase(number, ',');
    return std::strtod(number.c_str(), nullptr);
}
