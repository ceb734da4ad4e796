// The plot as the command line saves it: the lab's SVG text unchanged, or
// drawn by Qt SVG into a PNG that shows the running share, the exact line
// and the band where they belong, with nothing cut off at its edges. Where
// a plot may go is the plot file's own test.
#include "cli/frequency_plot.h"

#include "ui/lab_plot.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <variant>

namespace tarvelo::cli {
namespace {

// A run whose share stays at `share` all along, beside an exact chance of 25%.
struct Fixture {
    lab::MatchOdds odds = lab::AnalyseMatch();
    ui::SimulationRun run{5, {}};

    Fixture(std::uint64_t matches, double share)
    {
        odds.player1Wins = {1, 4};
        for (const std::uint64_t n : ui::LabCheckpoints(matches))
            run.result.points.push_back({n, static_cast<std::uint64_t>(static_cast<double>(n) * share)});
        run.result.tally.matches = matches;
        run.result.tally.player1Wins = run.result.points.back().player1Wins;
    }
    [[nodiscard]] std::string Svg() const { return ui::LabPlotSvg(odds, run, ","); }
};

bool Blue(QRgb p) { return qBlue(p) > 150 && qRed(p) < 90 && qGreen(p) < 120; }
bool Red(QRgb p) { return qRed(p) > 150 && qGreen(p) < 60 && qBlue(p) < 60; }
bool Pink(QRgb p) { return qRed(p) > 240 && qGreen(p) > 150 && qGreen(p) < 230 && qBlue(p) > 150 && qBlue(p) < 230; }
bool Dark(QRgb p) { return qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60; }

std::optional<int> FirstRow(const QImage& image, int x, bool (*colour)(QRgb))
{
    for (int y = 0; y < image.height(); ++y)
        if (colour(image.pixel(x, y)))
            return y;
    return std::nullopt;
}

// The first panel's horizontal axis: the highest row dark across its middle.
std::optional<int> AxisRow(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        bool dark = true;
        for (int x = 200; x < 700 && dark; x += 10)
            dark = Dark(image.pixel(x, y));
        if (dark)
            return y;
    }
    return std::nullopt;
}

// Saves the plot into a new file at path.
bool Save(const QString& path, const std::string& svg)
{
    auto opened = PlotFile::Open(path);
    auto* file = std::get_if<PlotFile>(&opened);
    return file && SaveFrequencyPlot(*file, svg);
}

QImage SavedPng(const std::string& svg)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("aula.png"));
    EXPECT_TRUE(Save(path, svg));
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

TEST(FrequencyPlot, PngShowsTheRun)
{
    const QImage image = SavedPng(Fixture(100'000, 0.9).Svg());
    ASSERT_EQ(image.size(), QSize(ui::kLabPlotWidth, ui::kLabPlotHeight));
    // Across the first panel, five decades put 4 to 5 matches at x = 200
    // and about 300 at its middle.
    const int middle = 455;
    const auto blue = FirstRow(image, middle, Blue);
    const auto red = FirstRow(image, middle, Red);
    const auto axis = AxisRow(image);
    ASSERT_TRUE(blue && red && axis);
    // Heights above the axis in proportion to the shares: 90% and 25%.
    EXPECT_NEAR(double(*axis - *blue) / double(*axis - *red), 0.9 / 0.25, 0.06);
    // The band above the exact line, in heights of the exact line itself:
    // wide after a few matches, narrow after a few hundred.
    const double exactHeight = *axis - *red;
    const auto pinkEarly = FirstRow(image, 200, Pink);
    const auto pinkLate = FirstRow(image, middle, Pink);
    ASSERT_TRUE(pinkEarly && pinkLate);
    EXPECT_GT((*red - *pinkEarly) / exactHeight, 1.13);
    EXPECT_LT((*red - *pinkLate) / exactHeight, 0.38);
    EXPECT_GT((*red - *pinkLate) / exactHeight, 0.075);
}

TEST(FrequencyPlot, NothingCutOffAtTheEdgesAndOneMatchShowsItsPoint)
{
    // "mil milhões" under the last tick of a run of a thousand million.
    const QImage large = SavedPng(Fixture(1'000'000'000, 0.48).Svg());
    for (int y = 0; y < large.height(); ++y)
        for (const int x : {0, large.width() - 1})
            ASSERT_EQ(large.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;

    const QImage one = SavedPng(Fixture(1, 1.0).Svg());
    // The one match, at 100% on the first panel's left edge.
    int bluePixels = 0;
    for (int y = 100; y < 120; ++y)
        for (int x = 105; x < 116; ++x)
            bluePixels += Blue(one.pixel(x, y));
    EXPECT_GT(bluePixels, 20);
}

TEST(FrequencyPlot, SvgIsTheLabsTextUnchanged)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("aula.svg"));
    const std::string svg = Fixture(100'000, 0.9).Svg();
    ASSERT_TRUE(Save(path, svg));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), svg);
}

} // namespace
} // namespace tarvelo::cli
