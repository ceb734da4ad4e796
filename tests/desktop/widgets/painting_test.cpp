// What the drawn controls put on screen: chips, lines and picture boxes,
// read back from a grab of the whole window.
#include "desktop/widgets/pictures.h"
#include "demo_layout.h"
#include "desktop/widgets/chip_shape.h"
#include "desktop/widgets/picture_frame.h"
#include "desktop/widgets/twips.h"
#include "desktop/widgets/window_builder.h"
#include "ui/layout.h"

#include <QImage>
#include <QPalette>
#include <QPixmap>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace tarvelo::testing {
namespace {

using ui::ArrayElement;

// The colour expected wherever the bare window shows through, so it has to agree with the
// background of the demo sheet.
const QColor kNavy(0x00, 0x00, 0x40);

// An antialiased one-pixel outline covers its edge pixels only in part: at
// least half of the pixel must be ink over what lies beneath.
::testing::AssertionResult MostlyInk(const QColor& actual, const QColor& ink, const QColor& beneath)
{
    // How far a channel has moved from the colour beneath (0) to the ink (1). When both are equal
    // there is no distance to divide by, so the channel must simply be unchanged.
    const auto share = [](int value, int from, int to) {
        if (from == to)
            return value == from ? 1.0 : 0.0;
        // Also works when the ink is darker, as both differences turn negative: from 200 towards
        // 0, a value of 80 gives -120 / -200 = 0.6.
        return double(value - from) / double(to - from);
    };
    // The weakest channel decides, so a pixel of the wrong hue cannot pass on one good channel.
    // For white ink over black, a grey of 128 gives 0.502 and passes, while 127 gives 0.498 and
    // fails.
    const double coverage = std::min({share(actual.red(), beneath.red(), ink.red()),
                                      share(actual.green(), beneath.green(), ink.green()),
                                      share(actual.blue(), beneath.blue(), ink.blue())});
    if (coverage >= 0.5)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.name().toStdString() << " is not mostly "
                                         << ink.name().toStdString() << " over "
                                         << beneath.name().toStdString();
}

QColor At(const QImage& image, QPoint point)
{
    return image.pixelColor(point);
}

class PaintingTest : public ::testing::Test {
protected:
    // Renders the window without needing it on screen. The image is a snapshot, so a test must
    // grab again after changing a control. Control coordinates match image pixels only at a device
    // pixel ratio of 1.
    [[nodiscard]] QImage Grab() const { return window_->grab().toImage(); }
    [[nodiscard]] QRect Box(const std::string& name) const
    {
        // Relative to the control's parent, so it can index a grab of the window only for controls
        // placed directly on it.
        return desktop::widgets::FindControl(*window_, name).geometry();
    }

    std::unique_ptr<QWidget> window_ = desktop::widgets::BuildWindow(DemoLayout());
};

TEST_F(PaintingTest, ChipIsAFilledDiscWithAThinOutlineInTheWindowTextColour)
{
    const QImage image = Grab();
    // The last chip shown: its left edge lies over the chip before it, its
    // top edge over the window.
    const QRect chip = Box(ArrayElement(demo::kChipRow, 4));
    const QColor blue = QColor::fromRgb(kBlue);
    const QColor outline = window_->palette().color(QPalette::WindowText);
    const QPoint left(chip.left(), chip.center().y());
    const QPoint top(chip.center().x(), chip.top());
    EXPECT_EQ(At(image, chip.center()), blue) << "fill";
    // Judged against blue, not navy, because the chip before it lies under this edge.
    EXPECT_TRUE(MostlyInk(At(image, left), outline, blue)) << "left edge";
    // Navy has a lightness of (64 + 0) / 2 = 32, so even a partly covered edge pixel must fall
    // below that.
    EXPECT_LT(At(image, top).lightness(), kNavy.lightness()) << "top edge, darker than the window";
    // Probes two pixels in, leaving out the neighbouring pixel that an antialiased stroke may
    // tint.
    EXPECT_EQ(At(image, left + QPoint(2, 0)), blue) << "one pixel thin";
    EXPECT_EQ(At(image, top + QPoint(0, 2)), blue) << "one pixel thin";
    // The box's corners lie outside the disc: the window shows through.
    EXPECT_EQ(At(image, chip.bottomRight()), kNavy) << "corner";
}

TEST_F(PaintingTest, OutlineTakesTheSchemesColourWhenDrawn)
{
    QPalette scheme = window_->palette();
    scheme.setColor(QPalette::WindowText, Qt::green);
    // Child widgets inherit the role from the window's palette. The chip's outline must pick it up
    // in the grab below, without the chip being rebuilt.
    window_->setPalette(scheme);
    const QRect chip = Box(ArrayElement(demo::kChipRow, 4));
    EXPECT_TRUE(MostlyInk(At(Grab(), {chip.left(), chip.center().y()}), Qt::green,
                          QColor::fromRgb(kBlue)));
}

TEST_F(PaintingTest, LaterChipIsDrawnOverTheOneBeforeIt)
{
    // A point inside both the red reserve and the next chip, which overlap.
    const QRect first = Box(ArrayElement(demo::kChipRow, 0));
    const QRect second = Box(ArrayElement(demo::kChipRow, 1));
    const QPoint overlap(second.left() + 8, second.center().y());
    // Guards the premise: if the sheet moved the chips apart, the colour below would say nothing
    // about stacking.
    ASSERT_TRUE(first.contains(overlap));
    EXPECT_EQ(At(Grab(), overlap), QColor::fromRgb(kBlue));
}

TEST_F(PaintingTest, HiddenChipsPaintNothing)
{
    const QImage image = Grab();
    EXPECT_EQ(At(image, Box(ArrayElement(demo::kLoneChip, 0)).center()), kNavy) << "alone on the window";
    // The hidden last chip of the row: right of its neighbour's box.
    const QRect last = Box(ArrayElement(demo::kChipRow, 5));
    // A disc is widest at its vertical centre, so four pixels in from the right would show fill if
    // this chip were painted.
    EXPECT_EQ(At(image, {last.right() - 4, last.center().y()}), kNavy);

    auto& chip = desktop::widgets::Control<desktop::widgets::ChipShape>(*window_, ArrayElement(demo::kLoneChip, 0));
    chip.SetFillColour(QColor::fromRgb(kRed));
    // The window itself is never shown; this only lifts the chip's own hidden state, which is
    // enough for the next grab to include it.
    chip.show();
    EXPECT_EQ(At(Grab(), Box(ArrayElement(demo::kLoneChip, 0)).center()), QColor::fromRgb(kRed))
        << "shown again in its new colour";
}

TEST_F(PaintingTest, LinesAreThreePixelsWideAndCloseTheirCorners)
{
    const QImage image = Grab();
    const QColor teal = QColor::fromRgb(kFrameTeal);
    const QPoint corner = desktop::widgets::TwipsToPixels(4080, 3840);
    EXPECT_EQ(At(image, corner), teal);
    // A cap ending flat at the end point would leave this outer pixel of the corner bare.
    EXPECT_EQ(At(image, corner + QPoint(-1, -1)), teal) << "the square cap fills the corner";
    // 5000 / 15 rounds to 333, between the line's ends at 272 and 400, so the caps play no part
    // here. The line lies on row 256: rows 255 to 257 must be teal, 254 and 258 navy.
    const QPoint top = desktop::widgets::TwipsToPixels(5000, 3840);
    EXPECT_EQ(At(image, top + QPoint(0, -1)), teal);
    EXPECT_EQ(At(image, top + QPoint(0, 1)), teal);
    EXPECT_EQ(At(image, top + QPoint(0, -2)), kNavy) << "no wider than 3 pixels";
    EXPECT_EQ(At(image, top + QPoint(0, 2)), kNavy);
}

class PictureBoxTest : public PaintingTest {
protected:
    // Bound after the base class has built window_, and valid only as long as that window is kept.
    desktop::widgets::PictureFrame& box_ = desktop::widgets::Control<desktop::widgets::PictureFrame>(*window_, demo::kPictureBox);
};

TEST_F(PictureBoxTest, ResizesToItsPictureAndBorderKeepingItsCorner)
{
    const QPoint corner = box_.pos();
    struct Row {
        int face;
        QSize size; // the picture plus two pixels of border on each side
    };
    // The sizes differ from row to row, so each picture has to resize the box again: 76 by 76
    // means a picture of 72 by 72 plus 2 + 2 pixels of border.
    for (const Row& row : {Row{1, {76, 76}}, Row{2, {78, 76}}, Row{6, {78, 78}}}) {
        box_.SetPicture(QPixmap::fromImage(desktop::widgets::FacePicture(row.face)));
        EXPECT_EQ(box_.size(), row.size) << "face " << row.face;
        EXPECT_EQ(box_.pos(), corner) << "face " << row.face;
    }
    box_.ClearPicture();
    EXPECT_TRUE(box_.picture().isNull());
    EXPECT_EQ(box_.size(), QSize(78, 78)) << "clearing keeps the size";
}

TEST_F(PictureBoxTest, ShowsItsPictureFromTheTopLeftInsideTheBorder)
{
    const QImage face = desktop::widgets::FacePicture(5);
    box_.SetPicture(QPixmap::fromImage(face));
    const QImage image = Grab();
    const QPoint inside = box_.pos() + QPoint(desktop::widgets::kBorder3dPixels, desktop::widgets::kBorder3dPixels);
    // The last point needs a picture of at least 74 by 74 pixels, since pixelColor() yields an
    // invalid colour outside the image.
    for (const QPoint p : {QPoint(0, 0), QPoint(36, 36), QPoint(10, 60), QPoint(73, 73)})
        EXPECT_EQ(At(image, inside + p), face.pixelColor(p)) << p.x() << "," << p.y();

    box_.ClearPicture();
    const QColor background = box_.palette().color(box_.backgroundRole());
    EXPECT_EQ(At(Grab(), inside + QPoint(36, 36)), background) << "cleared to its background";
}

TEST(TextBoxBorder, IsThePictureBoxesSunkenBorderInsideTheBoxsOwnSize)
{
    constexpr const char* kFramed = "Text1";
    constexpr const char* kWhiteBox = "Picture1";
    constexpr const char* kUnframed = "Text2";
    const ui::WindowSpec sheet{
        .name = "Demo",
        .caption = "Demo",
        .clientWidth = 3000,
        .clientHeight = 1200,
        .border = ui::BorderStyle::Sizable,
        .controls = {
            ui::TextBox(kFramed, 0, 0, 1500, 615).Font(14.25).Border3d(),
            ui::PictureBox(kWhiteBox, 1500, 0, 1500, 615).Back(ui::Rgb(0xFFFFFF)).Border3d(),
            ui::TextBox(kUnframed, 0, 615, 1500, 615).Font(14.25),
        },
    };
    const auto window = desktop::widgets::BuildWindow(sheet);
    QWidget& framed = desktop::widgets::FindControl(*window, kFramed);
    EXPECT_EQ(framed.geometry(), desktop::widgets::TwipsToPixelRect(0, 0, 1500, 615));

    // Both grabs are brought to one format without alpha, so that comparing the images compares
    // colours only. The two boxes also share one size, 1500 by 615 twips or 100 by 41 pixels.
    const QImage box = framed.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture =
        desktop::widgets::FindControl(*window, kWhiteBox).grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(box, picture) << "an empty text box is a white picture box, border and all";
    EXPECT_NE(box, desktop::widgets::FindControl(*window, kUnframed).grab().toImage().convertToFormat(QImage::Format_RGB32))
        << "a text box without the border keeps the style's frame";
}

TEST_F(PaintingTest, TitlePictureShowsItsTopLeftCutOffByTheBox)
{
    const QImage title = desktop::widgets::TitlePicture();
    const QImage image = Grab();
    const QRect box = Box(demo::kTitleBox);
    const QPoint inside = box.topLeft() + QPoint(desktop::widgets::kBorder3dPixels, desktop::widgets::kBorder3dPixels);
    // The last pixel inside the border: a box 100 pixels wide with 2-pixel borders has columns 0
    // to 95 inside, and 100 - 4 - 1 = 95. A picture scaled to fit would generally show other
    // pixels here.
    const QPoint farCorner(box.width() - 2 * desktop::widgets::kBorder3dPixels - 1,
                           box.height() - 2 * desktop::widgets::kBorder3dPixels - 1);
    for (const QPoint p : {QPoint(0, 0), QPoint(40, 50), farCorner})
        EXPECT_EQ(At(image, inside + p), title.pixelColor(p)) << p.x() << "," << p.y();
}

} // namespace
} // namespace tarvelo::testing
