#include <gtest/gtest.h>

#include <cmath>

#include "util/text/hojin_bango.h"
#include "util/text/number_format.h"

using namespace NumberFormat;

TEST(NumberFormat, FillsAField) {
    const struct {
        double value;
        int digits;
        int decimals;
        NumberFormatFlags flags;
        std::string text;
    } cases[] = {
        {1234567, 10, 0, Thousands, "1,234,567"},
        {999999999999999, 15, 0, Thousands, "999,999,999,999,999"},
        {1234.5, 6, 2, RoundHalfUp, "1234.5"},
        {1234.5, 6, 2, RoundHalfUp | PadFraction, "1234.50"},
        {1234.5, 6, 2, RoundHalfUp | KeepTrailingZeros, "1234.50"},
        {0.125, 3, 2, 0, "0.12"},
        {0.125, 3, 2, RoundHalfUp | RoundUp, "0.13"},
        {0.121, 3, 2, RoundUp, "0.13"},
        {0.07, 3, 2, RoundUp, "0.07"},
        {0.29, 3, 2, 0, "0.29"},
        {1.005, 3, 2, RoundHalfUp, "1.01"},
        {1.005, 3, 2, 0, "1"},
        {-5, 3, 0, 0, "5"},
        {-5, 3, 0, MinusSign | ZeroFill, "-05"},
        {1.5, 5, 2, ZeroFill | KeepTrailingZeros, "001.50"},
        {0, 3, 0, 0, ""},
        {-0.004, 3, 2, MinusSign | ZeroAsDigit, "0"},
        {0.004, 3, 2, ZeroAsDash | ZeroAsDigit, "-"},
        {0, 3, 2, ZeroAsDigit | PadFraction, "0.00"},
        {123.4, -6, 2, MinusSign, "123.4"},
        {0.025, -6, -1, 0, "0.025"},
        {1200, -6, -1, 0, "1200"},
        {123456, 5, 0, 0, "*****"},
        {123456, 5, -1, 0, "*****"},
        {-123, 3, 0, MinusSign, "***"},
        {999.5, 3, 0, RoundHalfUp, "***"},
        {NAN, 3, 0, 0, "***"},
        {-INFINITY, 3, 0, 0, "***"},
        {1e308, 5, 2, 0, "******"},
        {1, -2, 2, 0, "**"},
    };
    for (const auto& row : cases) {
        std::string text = "old";
        const bool fits = FormatNumberField(row.value, text, row.digits, row.decimals, row.flags);
        EXPECT_EQ(text, row.text) << row.value;
        EXPECT_EQ(fits, !row.text.starts_with('*')) << row.value;
    }
}

TEST(NumberFormat, EveryHundredthSurvivesEachRounding) {
    for (int cents = 1; cents < 3000; ++cents) {
        for (const NumberFormatFlags mode : {0u, +RoundUp, +RoundHalfUp}) {
            std::string text;
            FormatNumberField(cents / 100.0, text, 6, 2, mode);
            ASSERT_EQ(std::lround(ParseNumberText(text) * 100), cents) << mode;
        }
    }
}

TEST(NumberFormat, ReadsOnlyDecimalNumbers) {
    EXPECT_EQ(ParseNumberText(" -1,234.5円"), -1234.5);
    for (const char* text : {"", "-", "nan", "inf", "0x10", "１"})
        EXPECT_EQ(ParseNumberText(text), 0) << text;
}

TEST(HojinBango, TellsWhatIsWrong) {
    using enum HojinBangoResult;
    const std::pair<const char*, HojinBangoResult> cases[] = {
        {"9234567890123", Valid},           {"8000000000001", Valid},           {"7000000000010", Valid},
        {"1234567890123", WrongCheckDigit}, {"0234567890123", WrongCheckDigit}, {"", Empty},
        {"923456789012", WrongLength},      {"９234567890123", WrongLength},    {"９23456789012", NotDigits},
        {"923456789012A", NotDigits},
    };
    for (const auto& [text, result] : cases) EXPECT_EQ(CheckHojinBango(text), result) << text;
}
