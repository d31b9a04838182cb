/*
 * Checks the way from typed text to a stored value and back to shown text. ReadInput turns the
 * text into a value or gives a reason for refusing it, and ShowValue writes a value out under the
 * same cell format; accepted input is run through both. Stored numbers are also shown directly,
 * since they need not have come through ReadInput. The last test splits a caption into its plain
 * text and the settings of its tags.
 */
#include "host/kit/body/cell_format.h"

#include <gmock/gmock.h>

#include "host/kit/body/markup.h"

namespace kit {
namespace {

using testing::HasSubstr;

// Up to twelve digits before the decimal point and none after it, shown in groups of three.
constexpr CellFormat kAmount{.type = CellValueType::Number, .grouped = true, .digits = 12};
// The digits count only the whole part: 100.5 fits, while 1000 has too many digits and 1.25 too
// many decimals.
constexpr CellFormat kPercent{.type = CellValueType::Number, .digits = 3, .decimals = 1};
// The limit counts bytes of code page 932: three full-width characters fill it, and one more
// letter is refused.
constexpr CellFormat kText{.textLimit = 6};

TEST(CellInput, TakesWhatABookkeeperTypes) {
    // Full-width digits, signs, commas and spaces count as their plain forms, and a long vowel
    // mark in front as a minus. Blank input gives an empty value, not a zero.
    const struct {
        const wchar_t* typed;
        CellFormat format;
        VARTYPE type;
        const wchar_t* shown;
    } cases[] = {
        {L"999999999999", kAmount, VT_R8, L"999,999,999,999"},
        {L"　－１２３，４５６ ", kAmount, VT_R8, L"-123,456"},
        {L"ー5", kAmount, VT_R8, L"-5"},
        {L"-0", kAmount, VT_R8, L"0"},
        {L"0100.50", kPercent, VT_R8, L"100.5"},
        {L".5", kPercent, VT_R8, L"0.5"},
        {L" ", kAmount, VT_EMPTY, L""},
        {L"", kText, VT_EMPTY, L""},
        {L"007", kText, VT_BSTR, L"007"},
        {L"表①髙", kText, VT_BSTR, L"表①髙"},
        // As an input method outside Windows gives them.
        {L"〜−—‖¢£¬", {}, VT_BSTR, L"～－―∥￠￡￢"},
    };
    for (const auto& c : cases) {
        const CellInput input = ReadInput(c.typed, c.format);
        EXPECT_EQ(input.refusal, "");
        // The type is checked as well because the shown text cannot tell a number from a text with
        // the same characters.
        EXPECT_EQ(input.value.vt, c.type);
        EXPECT_EQ(ShowValue(input.value, c.format), c.shown);
    }
}

// A number stored with more decimals than its cell takes, as an application may store one, shows as the page
// prints it: cut toward zero. What cuts to zero shows as a stored zero does, without a sign.
TEST(CellShown, AStoredNumberIsCutToTheCellsDecimalsAndZeroHasNoSign) {
    // Two digits and no decimals: 9.96 shows as 9, where rounding would give 10.
    constexpr CellFormat kTwoPlaces{.type = CellValueType::Number, .digits = 2};
    const struct {
        double stored;
        CellFormat format;
        const wchar_t* shown;
    } cases[] = {
        {33.36, kPercent, L"33.3"},
        {66.66, kPercent, L"66.6"},
        {0.3, kPercent, L"0.3"},  // no binary fraction lets it fall to 0.2
        {50, kPercent, L"50.0"},
        {-12.39, kPercent, L"-12.3"},
        {9.96, kTwoPlaces, L"9"},
        {3.75, kTwoPlaces, L"3"},
        {1234567.99, kAmount, L"1,234,567"},
        {-1234567.99, kAmount, L"-1,234,567"},
        {1e15, kAmount, L"1,000,000,000,000,000"},  // more than the cell takes is still shown whole
        {0, kAmount, L"0"},
        {0, kPercent, L"0.0"},
        {-0.0, kAmount, L"0"},
        {-0.0, kPercent, L"0.0"},
        {-0.04, kAmount, L"0"},
        {-0.5, kAmount, L"0"},
        {-1e-7, kAmount, L"0"},
        {-0.04, kPercent, L"0.0"},
        {-1e-7, kPercent, L"0.0"},
        {-0.5, kTwoPlaces, L"0"},
    };
    for (const auto& c : cases) EXPECT_EQ(ShowValue(Variant(c.stored), c.format), c.shown) << c.stored;
}

TEST(CellInput, RefusesWhatWouldBeStoredWrongly) {
    const struct {
        // A fragment of the message is enough, chosen to tell which rule refused the text; "3桁"
        // and "1桁" also name the limit that was passed.
        const wchar_t* typed;
        CellFormat format;
        const char* reason;
    } cases[] = {
        {L"12a", kAmount, "数値"},
        {L"1e3", kAmount, "数値"},
        {L"1 2", kAmount, "数値"},
        {L"-", kAmount, "数値"},
        {L",", kAmount, "数値"},
        {L"1.2.3", kPercent, "数値"},
        {L"1000", kPercent, "3桁"},
        {L"1.25", kPercent, "1桁"},
        {L"1.5", kAmount, "整数"},
        {L"あいうe", kText, "文字数"},
        {L"\u00e9", kText, "使用できない"},
        {L"a\tb", kText, "タブ"},
        {L"a\r\n", kText, "改行"},
        {L"\u007F", kText, "制御文字（U+007F）は印刷できません"},
        {L"\u0080", kText, "制御文字（U+0080）"},
        {L"a\u0001", kText, "制御文字（U+0001）"},
        {L"\uE000", kText, "外字（U+E000）は印刷できません"},
        {L"\uE757", kText, "外字（U+E757）"},
        {L"\uF8F0", kText, "外字（U+F8F0）"},
    };
    for (const auto& c : cases) EXPECT_THAT(ReadInput(c.typed, c.format).refusal, HasSubstr(c.reason));
}

TEST(Markup, SeparatesTagsFromText) {
    const Markup markup = ParseMarkup(
        L"$backcolor:ffeecc$$linecolor:top=000080$$linecolor:blankline=010101$$hpos:center$$verttext$"
        L"$linestyle:right=soliddouble$$textcolor:102030$提出日$textcolor:resume$ $5");
    // The dollar sign before the 5 begins no tag, so it stays in the text, as does the space
    // before it.
    EXPECT_EQ(markup.text, L"提出日 $5");
    // The tag gives red, green and blue in that order, while a COLORREF keeps red in its lowest
    // byte, so the digits cannot be taken over as one number.
    EXPECT_EQ(markup.backColor, RGB(0xFF, 0xEE, 0xCC));
    // The colour set before the text is kept even though a later tag resumes the former one.
    EXPECT_EQ(markup.textColor, RGB(0x10, 0x20, 0x30));
    EXPECT_EQ(markup.rules.top.color, RGB(0, 0, 0x80));
    EXPECT_EQ(markup.rules.right.style, RuleTags::Style::Double);
    EXPECT_EQ(markup.align, layout::Align::Center);
    EXPECT_TRUE(markup.vertical);
}

}  // namespace
}  // namespace kit
