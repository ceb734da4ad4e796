// The plot: where it samples the run, and pictures in both formats that
// show the running share, the exact line and the band where they belong.
#include "cli/frequency_plot.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <variant>

namespace tarvelo::cli {
namespace {

TEST(FrequencyPlot, CheckpointsCoverEveryEarlyMatchThenSpreadEvenly)
{
    for (const std::uint64_t matches : {1ull, 7ull, 100ull, 101ull, 12'345ull, 1'000'000'000ull}) {
        SCOPED_TRACE(matches);
        const std::vector<std::uint64_t> checkpoints = PlotCheckpoints(matches);
        ASSERT_FALSE(checkpoints.empty());
        EXPECT_EQ(checkpoints.front(), 1u);
        EXPECT_EQ(checkpoints.back(), matches);
        for (std::size_t i = 1; i < checkpoints.size(); ++i) {
            ASSERT_LT(checkpoints[i - 1], checkpoints[i]);
            if (checkpoints[i] <= 100)
                EXPECT_EQ(checkpoints[i], checkpoints[i - 1] + 1);
            else // a sixtieth of a decade (1.039), give or take rounding to whole matches
                EXPECT_LE(double(checkpoints[i]) / double(checkpoints[i - 1]), 1.05);
        }
    }
    EXPECT_LT(PlotCheckpoints(1'000'000'000).size(), 700u);
}

// A run whose share stays at 90% all along, beside an exact chance of 25%.
FrequencyPlot NinetyPercent()
{
    FrequencyPlot plot{.matches = 100'000, .seed = 5, .exact = 0.25, .points = {}};
    for (const std::uint64_t n : PlotCheckpoints(plot.matches))
        plot.points.push_back({n, n * 9 / 10});
    return plot;
}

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

// The horizontal axis: the lowest row that is dark across the middle.
std::optional<int> AxisRow(const QImage& image)
{
    for (int y = image.height() - 1; y >= 0; --y) {
        bool dark = true;
        for (int x = 300; x < 1000 && dark; x += 10)
            dark = Dark(image.pixel(x, y));
        if (dark)
            return y;
    }
    return std::nullopt;
}

void ExpectShowsTheRun(const QImage& image)
{
    ASSERT_EQ(image.size(), QSize(kPlotWidth, kPlotHeight));
    const int x = kPlotWidth / 2;
    const auto blue = FirstRow(image, x, Blue);
    const auto red = FirstRow(image, x, Red);
    const auto axis = AxisRow(image);
    ASSERT_TRUE(blue && red && axis);
    // Heights above the axis in proportion to the shares: 90% and 25%.
    EXPECT_NEAR(double(*axis - *blue) / double(*axis - *red), 0.9 / 0.25, 0.06);
    // The band above the exact line: wide after a few matches, narrow
    // after a few hundred (a logarithmic axis of five decades puts the
    // picture's middle near 200 matches).
    const auto pinkEarly = FirstRow(image, 200, Pink);
    const auto pinkLate = FirstRow(image, x, Pink);
    ASSERT_TRUE(pinkEarly && pinkLate);
    EXPECT_GT(*red - *pinkEarly, 150);
    EXPECT_LT(*red - *pinkLate, 50);
    EXPECT_GT(*red - *pinkLate, 10);
}

// Saves the plot into a new file at path.
bool Save(const QString& path)
{
    auto opened = PlotFile::Open(path);
    auto* file = std::get_if<PlotFile>(&opened);
    return file && SaveFrequencyPlot(*file, NinetyPercent(), ",");
}

TEST(FrequencyPlot, PngShowsTheRun)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("aula.png"));
    ASSERT_TRUE(Save(path));
    ExpectShowsTheRun(QImage(path).convertToFormat(QImage::Format_RGB32));
}

TEST(FrequencyPlot, SvgShowsTheRunWithPortugueseLabels)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("aula.svg"));
    ASSERT_TRUE(Save(path));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(file.readAll());
    for (const char* label : {"Número de partidas (escala logarítmica)",
                              "Frequência relativa das vitórias do 1º jogador",
                              "probabilidade exata: 25%", "10 mil", "100 mil"})
        EXPECT_TRUE(svg.contains(QString::fromUtf8(label))) << label;

    QSvgRenderer renderer(path);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, kPlotWidth, kPlotHeight));
    QImage image(kPlotWidth, kPlotHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    ExpectShowsTheRun(image);
}

} // namespace
} // namespace tarvelo::cli
