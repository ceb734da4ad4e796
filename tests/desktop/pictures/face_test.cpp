// The six die faces: pips exactly where each face has them, round, on white
// inside a dark outline; no two faces alike; nothing for a face no die shows.
#include "desktop/widgets/pictures.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointF>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>

namespace tarvelo::testing {
namespace {

// A face's pips on the 3 x 3 grid at a quarter, a half and three quarters of
// its width and height, row by row from the top left; "o" marks a pip.
struct FaceCase {
    int face;
    std::string layout;
};

void PrintTo(const FaceCase& c, std::ostream* os) { *os << "face " << c.face; }

constexpr int kDark = 64;
constexpr int kWhite = 224;

[[nodiscard]] QPointF CellCentre(const QImage& image, int cell)
{
    return {image.width() * (cell % 3 + 1) / 4.0, image.height() * (cell / 3 + 1) / 4.0};
}

[[nodiscard]] int GrayAt(const QImage& image, QPointF point)
{
    return qGray(image.pixel(static_cast<int>(point.x()), static_cast<int>(point.y())));
}

// How far from a pip's centre its black gives way to white along a direction.
[[nodiscard]] double EdgeDistance(const QImage& image, QPointF centre, double angle)
{
    constexpr double kStep = 0.25;
    const QPointF step(std::cos(angle) * kStep, std::sin(angle) * kStep);
    double distance = 0;
    for (QPointF point = centre; image.rect().contains(point.toPoint()); point += step) {
        if (GrayAt(image, point) > 128) {
            return distance;
        }
        distance += kStep;
    }
    return distance;
}

class FacePipsTest : public ::testing::TestWithParam<FaceCase> {
protected:
    const QImage face_ = desktop::widgets::FacePicture(GetParam().face);
};

TEST_P(FacePipsTest, PipsAreWhereTheFaceHasThemAndNowhereElse)
{
    ASSERT_FALSE(face_.isNull());
    for (int cell = 0; cell < 9; ++cell) {
        const int gray = GrayAt(face_, CellCentre(face_, cell));
        if (GetParam().layout[cell] == 'o') {
            EXPECT_LT(gray, kDark) << "no pip in cell " << cell;
        } else {
            EXPECT_GT(gray, kWhite) << "a mark in cell " << cell;
        }
    }
}

TEST_P(FacePipsTest, EveryPipIsARoundDisc)
{
    ASSERT_FALSE(face_.isNull());
    constexpr int kRays = 16;
    for (int cell = 0; cell < 9; ++cell) {
        if (GetParam().layout[cell] != 'o') {
            continue;
        }
        const QPointF centre = CellCentre(face_, cell);
        double shortest = face_.width();
        double longest = 0;
        for (int ray = 0; ray < kRays; ++ray) {
            const double distance = EdgeDistance(face_, centre, 2 * std::numbers::pi * ray / kRays);
            shortest = std::min(shortest, distance);
            longest = std::max(longest, distance);
        }
        EXPECT_GE(shortest, 4.0) << "pip in cell " << cell << " is too small to see";
        EXPECT_LE(longest - shortest, 1.5) << "pip in cell " << cell << " is not round";
    }
}

TEST_P(FacePipsTest, WhiteSquareInsideAThinDarkOutline)
{
    ASSERT_FALSE(face_.isNull());
    const int right = face_.width() - 1;
    const int bottom = face_.height() - 1;
    const int midX = face_.width() / 2;
    const int midY = face_.height() / 2;
    // Each side at its middle, where no pip comes near: the outline, then
    // white a few pixels in.
    const struct { QPoint edge; QPoint inside; } sides[] = {
        {{midX, 0}, {midX, 3}},
        {{midX, bottom}, {midX, bottom - 3}},
        {{0, midY}, {3, midY}},
        {{right, midY}, {right - 3, midY}},
    };
    for (const auto& side : sides) {
        EXPECT_LT(qGray(face_.pixel(side.edge)), 128) << "no outline at " << side.edge.x() << "," << side.edge.y();
        EXPECT_GT(qGray(face_.pixel(side.inside)), kWhite) << "outline too thick at " << side.edge.x() << "," << side.edge.y();
    }
}

INSTANTIATE_TEST_SUITE_P(SixFaces, FacePipsTest,
    ::testing::Values(
        FaceCase{1, "....o...."},
        FaceCase{2, "o.......o"},
        FaceCase{3, "o...o...o"},
        FaceCase{4, "o.o...o.o"},
        FaceCase{5, "o.o.o.o.o"},
        FaceCase{6, "o.oo.oo.o"}),
    [](const ::testing::TestParamInfo<FaceCase>& info) { return "Face" + std::to_string(info.param.face); });

TEST(FacePictureTest, NoTwoFacesAlike)
{
    for (int a = 1; a <= desktop::widgets::kFaceCount; ++a) {
        for (int b = a + 1; b <= desktop::widgets::kFaceCount; ++b) {
            EXPECT_FALSE(desktop::widgets::FacePicture(a) == desktop::widgets::FacePicture(b)) << "faces " << a << " and " << b;
        }
    }
}

TEST(FacePictureTest, NoPictureForAFaceNoDieShows)
{
    for (const int face : {0, 7, -1, INT_MIN, INT_MAX}) {
        EXPECT_TRUE(desktop::widgets::FacePicture(face).isNull()) << face;
        EXPECT_TRUE(desktop::widgets::FacePath(face).isEmpty()) << face;
    }
}

} // namespace
} // namespace tarvelo::testing
