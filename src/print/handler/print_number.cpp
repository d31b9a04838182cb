#include "print/handler/print_number.h"

namespace {

constexpr int kMaxWidthPlusLength = 255;

void ReplaceMinus(std::string& text, MinusMark minus) {
    if (!text.starts_with('-')) return;
    if (minus == MinusMark::WhiteTriangle) text.replace(0, 1, "△");
    if (minus == MinusMark::BlackTriangle) text.replace(0, 1, "▲");
}

bool RightJustify(std::string& text, int width) {
    const int length = static_cast<int>(text.size());
    if (length >= width) return true;
    if (width + length > kMaxWidthPlusLength) return false;
    text.insert(0, width - length, ' ');
    return true;
}

}  // namespace

bool FormatPrintNumber(double value, std::string& text, int digits, int decimals, NumberFormatFlags flags,
                       MinusMark minus) {
    if (!FormatNumberField(value, text, digits, decimals, flags)) return false;
    ReplaceMinus(text, minus);
    digits = LimitDigitCount(digits);
    decimals = LimitDigitCount(decimals);
    return RightJustify(text, digits > 0 ? CalcNumberWidth(digits - decimals, decimals, flags) : -digits);
}
