#include "util/text/mbcs.h"

#include <gtest/gtest.h>

#include <climits>

#include "util/text/format.h"

// The second byte of 表 and of ソ is a backslash; both bytes of 亜 could be first bytes.

TEST(Mbcs, KnowsSecondBytesByScanningFromTheStart) {
    const std::string text = "亜亜a表";
    std::string marks;
    for (int at = -1; at <= 8; ++at) marks += IsInsideDbcsChar(text, at) ? 'x' : '.';
    EXPECT_EQ(marks, "..x.x..xxx");
    EXPECT_FALSE(IsInsideDbcsChar("", 0));
}

TEST(Mbcs, CutsGrowToWholeCharacters) {
    const std::string text = "表aソb";
    EXPECT_EQ(LeftMbcs(text, 1), "表");
    EXPECT_EQ(LeftMbcs(text, -1), "");
    EXPECT_EQ(RightMbcs(text, 2), "ソb");
    EXPECT_EQ(RightMbcs(text, 99), text);
    EXPECT_EQ(MidMbcs(text, 1, 2), "aソ");
    EXPECT_EQ(MidMbcs(text, -5, 3), "表a");
    EXPECT_EQ(MidMbcs(text, 3, INT_MAX), "ソb");
    EXPECT_EQ(MidFromMbcs(text, 4), "b");
    EXPECT_EQ(MidFromMbcs(text, 99), "");
}

TEST(Mbcs, EditsBetweenCharacters) {
    std::string text = "表ソ";
    EXPECT_EQ(InsertMbcs(text, 1, "ab"), 6);
    EXPECT_EQ(InsertMbcs(text, -1, "ab"), 6);
    EXPECT_EQ(text, "表abソ");
    EXPECT_EQ(DeleteMbcs(text, 3, 2), 3);
    EXPECT_EQ(DeleteMbcs(text, 1), 2);
    PadMbcs(text, 0, 5, '0');
    PadMbcs(text, 0, 2, '0');
    EXPECT_EQ(text, "000表");
}

TEST(Mbcs, ASecondByteNeverMatches) {
    const char* text = "表\\ソ\\表";
    EXPECT_EQ(FindCharMbcs(text, '\\'), 2);
    EXPECT_EQ(FindCharMbcs(text, '\\', 4), 5);
    EXPECT_EQ(FindCharMbcs(text, '\\', -1), -1);
    EXPECT_EQ(FindLastCharMbcs(text, '\\'), 5);
    EXPECT_EQ(FindMbcs(text, "\\\\"), -1);
    EXPECT_EQ(FindMbcs(text, "表", 1), 6);
    EXPECT_EQ(FindMbcs(text, ""), -1);
    EXPECT_EQ(FindByteMbcs(text, '\\'), text + 2);
    EXPECT_EQ(FindByteMbcs(text, 'x'), text + 8);
    EXPECT_EQ(SpanExcludingMbcs(text, "ソ"), "表\\");
    EXPECT_EQ(SpanIncludingMbcs(text, "表"), "表");
}

TEST(Mbcs, BlanksIncludeTheFullWidthSpace) {
    const std::pair<std::string, std::string> cases[] = {{"　\t 、a ", "、a "}, {" \x81", ""}, {"@", "@"}};
    for (auto [text, trimmed] : cases) {
        TrimLeftMbcs(text);
        EXPECT_EQ(text, trimmed);
    }
    EXPECT_TRUE(IsBlankMbcs(""));
    EXPECT_TRUE(IsBlankMbcs("　\r\n"));
    EXPECT_FALSE(IsBlankMbcs("　、"));
    EXPECT_FALSE(IsBlankMbcs(nullptr));
}

TEST(Mbcs, AFixedArrayTakesWholeCharactersAndIsZeroFilled) {
    char field[5] = {'x', 'x', 'x', 'x', 'x'};
    EXPECT_EQ(ReadFixedText(field), "xxxxx");
    CopyMbcs(field, "a亜亜");
    EXPECT_EQ(std::string(field, 5), std::string("a亜\0\0", 5));
    EXPECT_EQ(ReadFixedText(field), "a亜");
    EXPECT_EQ(CutMbcs("亜亜亜", 4), "亜亜");
    EXPECT_EQ(CutMbcs("亜", 0), "");
}

TEST(Mbcs, FindsTheFirstCharacterThatAPageCannotPrint) {
    const std::pair<std::string, std::string> cases[] = {
        {"表ｱ髙~ ", ""},
        {"a\tb", "\t"},
        {"表\r\n", "\r"},
        {"\x7F", "\x7F"},
        {"\x01", "\x01"},
        {"a\x80", "\x80"},
        {"\xA0", "\xA0"},            // U+F8F0
        {"\xFF", "\xFF"},            // U+F8F3
        {"表\xF0\x40", "\xF0\x40"},  // the first user-defined character
        {"\xF9\xFC", "\xF9\xFC"},    // the last
        {"亜\x88", "\x88"},          // a first byte without its second
    };
    for (const auto& [text, unprintable] : cases) EXPECT_EQ(FindUnprintableMbcs(text), unprintable) << text;
}

TEST(Format, HasNoLengthLimit) {
    const std::string longText(5000, 'x');
    EXPECT_EQ(Format("表%s%03d", longText.c_str(), 7), "表" + longText + "007");
}

TEST(Format, AnOutsidePatternOnlySubstitutesTexts) {
    EXPECT_EQ(Substitute("%sは%n%d 100%% %s%s%", {"表", "%s"}), "表は%n%d 100% %s%");
}
