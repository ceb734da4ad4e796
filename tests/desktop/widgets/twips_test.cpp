// Twips to pixels: 15 to a pixel, rounded to the nearest, halves away from zero.
#include "desktop/widgets/twips.h"

#include <gtest/gtest.h>

namespace tarvelo::testing {
namespace {

struct TwipsCase {
    int twips;
    int pixels;
};

class TwipsTest : public ::testing::TestWithParam<TwipsCase> {};

TEST_P(TwipsTest, RoundsToTheNearestPixel)
{
    EXPECT_EQ(desktop::widgets::TwipsToPixels(GetParam().twips), GetParam().pixels);
}

// No whole number of twips is exactly half a pixel, so the pairs 7 and 8, 22 and 23 straddle the
// turning points: 22 / 15 = 1.47 gives 1, 23 / 15 = 1.53 gives 2. The negative rows mirror them.
INSTANTIATE_TEST_SUITE_P(Lengths, TwipsTest,
                         ::testing::Values(TwipsCase{0, 0}, TwipsCase{15, 1}, TwipsCase{7, 0},
                                           TwipsCase{8, 1}, TwipsCase{22, 1}, TwipsCase{23, 2},
                                           TwipsCase{495, 33}, TwipsCase{1215, 81},
                                           TwipsCase{10245, 683}, TwipsCase{-7, 0},
                                           TwipsCase{-8, -1}, TwipsCase{-23, -2}));

TEST(TwipsRectTest, ConvertsEachCoordinateOnItsOwn)
{
    // The inputs are exact multiples of 15, so rounding plays no part and a swapped coordinate
    // would show: 4215 / 15 = 281 and 3975 / 15 = 265.
    EXPECT_EQ(desktop::widgets::TwipsToPixelRect(2400, 240, 4215, 3975), QRect(160, 16, 281, 265));
    EXPECT_EQ(desktop::widgets::TwipsToPixelSize(9240, 6915), QSize(616, 461));
    EXPECT_EQ(desktop::widgets::TwipsToPixels(7080, 3960), QPoint(472, 264));
}

} // namespace
} // namespace tarvelo::testing
