// The seven embedded pictures: each is colour JPEG data of its exact size that
// the program can decode, and each picture function hands out that data.
#include "desktop/widgets/pictures.h"

#include <QByteArray>
#include <QImageReader>
#include <QSize>

#include <gtest/gtest.h>

#include <ostream>
#include <utility>

namespace tarvelo::testing {
namespace {

constexpr int kTitle = 0; // in place of a face number: the title picture

struct EmbeddedCase {
    const char* name;
    int face;
    QSize size;
};

void PrintTo(const EmbeddedCase& c, std::ostream* os) { *os << c.name; }

// Width and height as a pair, which a failed check prints readably.
[[nodiscard]] std::pair<int, int> Dimensions(QSize size) { return {size.width(), size.height()}; }

[[nodiscard]] QString PathOf(const EmbeddedCase& c)
{
    return c.face == kTitle ? desktop::widgets::TitlePath() : desktop::widgets::FacePath(c.face);
}

[[nodiscard]] QImage PictureOf(const EmbeddedCase& c)
{
    return c.face == kTitle ? desktop::widgets::TitlePicture() : desktop::widgets::FacePicture(c.face);
}

TEST(JpegSupportTest, QtCanDecodeJpeg)
{
    EXPECT_TRUE(QImageReader::supportedImageFormats().contains(QByteArray("jpeg")))
        << "the JPEG image-format plugin is missing";
}

class EmbeddedPictureTest : public ::testing::TestWithParam<EmbeddedCase> {};

TEST_P(EmbeddedPictureTest, IsColourJpegOfItsSizeAndLoads)
{
    const EmbeddedCase& c = GetParam();
    QImageReader reader(PathOf(c));
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    EXPECT_EQ(Dimensions(reader.size()), Dimensions(c.size));
    EXPECT_NE(reader.imageFormat(), QImage::Format_Grayscale8) << "a one-channel JPEG";
    const QImage read = reader.read();
    ASSERT_FALSE(read.isNull()) << reader.errorString().toStdString();

    const QImage picture = PictureOf(c);
    EXPECT_EQ(Dimensions(picture.size()), Dimensions(c.size));
    EXPECT_TRUE(picture == read) << "the picture is not the data stored for it";
}

INSTANTIATE_TEST_SUITE_P(AllSeven, EmbeddedPictureTest,
    ::testing::Values(
        EmbeddedCase{"Face1", 1, QSize(72, 72)},
        EmbeddedCase{"Face2", 2, QSize(74, 72)},
        EmbeddedCase{"Face3", 3, QSize(74, 74)},
        EmbeddedCase{"Face4", 4, QSize(74, 74)},
        EmbeddedCase{"Face5", 5, QSize(74, 74)},
        EmbeddedCase{"Face6", 6, QSize(74, 74)},
        EmbeddedCase{"Title", kTitle, QSize(283, 353)}),
    [](const ::testing::TestParamInfo<EmbeddedCase>& info) { return info.param.name; });

} // namespace
} // namespace tarvelo::testing
