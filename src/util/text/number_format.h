// Amounts as the text of a fixed-width number field, and back.
#pragma once

#include <string>
#include <string_view>

// Without a rounding flag a value is truncated toward zero; without a zero flag zero is the empty text.
namespace NumberFormat {
enum : unsigned {
    MinusSign = 0x1,
    Thousands = 0x2,
    ZeroAsDigit = 0x4,
    ZeroAsDash = 0x8,  // holds over ZeroAsDigit
    RoundUp = 0x40,
    RoundHalfUp = 0x80,  // holds over RoundUp
    ZeroFill = 0x100,
    KeepTrailingZeros = 0x200,
    PadFraction = 0x400,
    FractionAsConverted = 0x800,  // with PadFraction: neither trimmed nor padded
};
}  // namespace NumberFormat
using NumberFormatFlags = unsigned;

// Positive digits count the integer and fraction digits together; otherwise -digits is the width in
// characters. Negative decimals give significant digits, unrounded. A value that does not fit, or is
// not finite, gives asterisks and false.
bool FormatNumberField(double value, std::string& text, int digits, int decimals, NumberFormatFlags flags);

// Limits a count to more digits than any double has, which keeps the arithmetic of widths in range.
int LimitDigitCount(int count);

// The width of a field, without its sign.
int CalcNumberWidth(int integerDigits, int decimals, NumberFormatFlags flags);

// Commas are ignored; 0 when the text does not start with a decimal number.
double ParseNumberText(std::string_view text);
