#include <gtest/gtest.h>

#include <climits>

#include "print/handler/print_number.h"

namespace {

constexpr NumberFormatFlags kAmount = NumberFormat::MinusSign | NumberFormat::Thousands;

TEST(PrintNumber, EndsAtTheRightEdgeOfItsBox) {
    const struct {
        double value;
        int digits;
        int decimals;
        NumberFormatFlags flags;
        MinusMark minus;
        const char* expected;
    } cases[] = {
        {4, 2, 0, 0, MinusMark::Hyphen, " 4"},
        {12, 2, 0, 0, MinusMark::Hyphen, "12"},
        {0, 2, 0, 0, MinusMark::Hyphen, "  "},
        {-1234567, 14, 0, kAmount, MinusMark::Hyphen, "        -1,234,567"},
        {-1234567, 14, 0, kAmount, MinusMark::WhiteTriangle, "       △1,234,567"},
        {-1234567, 14, 0, kAmount, MinusMark::BlackTriangle, "       ▲1,234,567"},
        {-1234567, 14, 0, kAmount, MinusMark{5}, "        -1,234,567"},
        {51, 5, 1, NumberFormat::KeepTrailingZeros, MinusMark::Hyphen, "  51.0"},
        {1.5, -6, 2, kAmount, MinusMark::Hyphen, "   1.5"},
    };
    for (const auto& row : cases) {
        std::string text;
        EXPECT_TRUE(FormatPrintNumber(row.value, text, row.digits, row.decimals, row.flags, row.minus));
        EXPECT_EQ(text, row.expected);
    }
}

TEST(PrintNumber, FailsWhenTheNumberOrItsPaddingDoesNotFit) {
    std::string text;
    EXPECT_FALSE(FormatPrintNumber(123, text, 2, 0, 0));
    EXPECT_EQ(text, "**");
    EXPECT_FALSE(FormatPrintNumber(123, text, -253, 0, 0));
    EXPECT_EQ(text, "123");
    EXPECT_FALSE(FormatPrintNumber(123, text, INT_MAX, -1, 0));
    EXPECT_FALSE(FormatPrintNumber(123, text, INT_MIN, 0, 0));
}

}  // namespace
