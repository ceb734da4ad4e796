// The title picture: a dark photograph whose part the title window shows
// holds the red dice and their white pips.
#include "desktop/widgets/pictures.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <functional>

namespace tarvelo::testing {
namespace {

// The top-left part of the picture that the title window's box shows.
const QRect kShownPart(0, 0, 277, 261);

// The share of the pixels in a region of which a test holds.
[[nodiscard]] double Share(const QImage& image, const QRect& region, const std::function<bool(QRgb)>& test)
{
    int count = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            count += test(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return static_cast<double>(count) / (region.width() * region.height());
}

[[nodiscard]] bool IsDark(QRgb pixel) { return qGray(pixel) < 40; }

[[nodiscard]] bool IsRed(QRgb pixel)
{
    return qRed(pixel) > 120 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

[[nodiscard]] bool IsWhite(QRgb pixel)
{
    return qRed(pixel) > 190 && qGreen(pixel) > 190 && qBlue(pixel) > 190;
}

class TitlePictureTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(title_.isNull()); }

    const QImage title_ = desktop::widgets::TitlePicture();
};

TEST_F(TitlePictureTest, IsMostlyDarkLikeTheBlackTable)
{
    EXPECT_GT(Share(title_, title_.rect(), IsDark), 0.6);
}

TEST_F(TitlePictureTest, ShownPartHoldsTheRedDice)
{
    EXPECT_GT(Share(title_, kShownPart, IsRed), 0.08);
}

TEST_F(TitlePictureTest, ShownPartHoldsWhitePips)
{
    // A few dozen pixels: the pips are small, but more than stray highlights.
    EXPECT_GT(Share(title_, kShownPart, IsWhite) * kShownPart.width() * kShownPart.height(), 40);
}

} // namespace
} // namespace tarvelo::testing
