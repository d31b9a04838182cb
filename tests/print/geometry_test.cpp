#include <gtest/gtest.h>

#include <limits>

#include "print/dialogs/alignment/test_mark.h"
#include "print/dialogs/option/papers.h"
#include "print/dialogs/preview/page_setup.h"

namespace {

TEST(PageOffsets, CountFromThePrintableAreaAndNeverGoBeforeIt) {
    const struct {
        int mode;
        double margin;
        short orientation;
        double scale;  // 0: the format offers none
        POINT expected;
    } cases[] = {
        {MarginMode::PunchHole, 12.0, DMORIENT_PORTRAIT, 0, {158, 70}},
        {MarginMode::Direct, 12.3, DMORIENT_PORTRAIT, 0, {81, 73}},
        {MarginMode::Direct, 1.0, DMORIENT_PORTRAIT, 0, {0, 0}},
        {MarginMode::Centered, 12.0, DMORIENT_PORTRAIT, 0, {108, 70}},
        {MarginMode::Centered, 12.0, DMORIENT_LANDSCAPE, 0, {543, 70}},
        {MarginMode::Centered, 12.0, DMORIENT_PORTRAIT, 59, {558, 70}},
        {MarginMode::Centered, 12.0, DMORIENT_PORTRAIT, 200, {0, 70}},
        {MarginMode::Direct, std::numeric_limits<double>::quiet_NaN(), DMORIENT_PORTRAIT, 0, {0, 0}},
    };
    for (const auto& row : cases) {
        PrintSettings settings{.margins = {0, row.mode, row.margin, row.margin}};
        settings.layout.paperCode = DMPAPER_A4;
        settings.layout.orientation = row.orientation;
        settings.layout.formWidth = 1800;
        settings.layout.offersScale = row.scale != 0;
        settings.layout.scalePercent = row.scale;
        const POINT offsets = CalcPageOffsets(settings, {42, 50});
        EXPECT_EQ(offsets.x, row.expected.x) << &row - cases;
        EXPECT_EQ(offsets.y, row.expected.y) << &row - cases;
    }
}

TEST(TestMark, CrossesWhereTheMarginsMeetAndLosesWhatCannotBePrinted) {
    const PrintableArea area{.offset = {40, 50}, .mm = {200, 280}, .pixels = {2000, 2800}};
    const auto mark = PlaceTestMark(area, 15.0, 5.5);
    ASSERT_TRUE(mark);
    EXPECT_EQ(std::pair(mark->center.x, mark->center.y), std::pair(110L, 5L));
    EXPECT_EQ(std::pair(mark->arms.left, mark->arms.right), std::pair(90L, 190L));
    EXPECT_EQ(std::pair(mark->arms.top, mark->arms.bottom), std::pair(0L, 85L));
    EXPECT_FALSE(PlaceTestMark({.mm = {0, 280}, .pixels = {2000, 2800}}, 15.0, 5.5));
}

TEST(Papers, TheAutomaticScaleFollowsTheWidthInStepsOfTen) {
    const Paper a4{DMPAPER_A4, DMORIENT_PORTRAIT};
    EXPECT_EQ(AutomaticScale(a4, {DMPAPER_A3, DMORIENT_PORTRAIT}), 140);
    EXPECT_EQ(AutomaticScale(a4, {DMPAPER_B5, DMORIENT_PORTRAIT}), 80);
    EXPECT_EQ(AutomaticScale(a4, PaperOfKey(0)), 100);
}

}  // namespace
