#include "cli/frequency_plot.h"

#include "core/results.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace tarvelo::cli {
namespace {

constexpr std::uint64_t kEveryMatchUpTo = 100;
constexpr int kPointsPerDecade = 60;
constexpr double kBandZ = 1.959963984540054; // 95% of a normal distribution

// The plotting area inside the picture, leaving room for titles and labels.
constexpr QRectF kArea(120, 90, kPlotWidth - 120 - 40, kPlotHeight - 90 - 100);

const QColor kObserved(0x1f, 0x4f, 0xd0);
const QColor kExact(0xc0, 0x10, 0x10);
const QColor kBand(0xff, 0x90, 0x90, 0x70);
const QColor kGrid(0xdd, 0xdd, 0xdd);

QFont PlotFont(int pixels, bool bold = false)
{
    // The game's own lettering, or its free look-alike.
    QFont font;
    font.setFamilies({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")});
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QString Text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// Powers of ten as a class says them.
QString PowerOfTen(int exponent)
{
    static const char* const kNames[] = {"1", "10", "100", "1000", "10 mil", "100 mil", "1 milhão",
                                         "10 milhões", "100 milhões", "mil milhões"};
    return QString::fromUtf8(kNames[std::clamp(exponent, 0, 9)]);
}

class Axes {
public:
    // Whole decades, at least one, so that every power of ten is a tick.
    explicit Axes(std::uint64_t matches)
        : decades_(std::max(1.0, std::ceil(std::log10(static_cast<double>(matches)))))
    {
    }

    [[nodiscard]] int decades() const { return static_cast<int>(decades_); }
    [[nodiscard]] double X(double matches) const
    {
        return kArea.left() + std::log10(matches) / decades_ * kArea.width();
    }
    [[nodiscard]] static double Y(double share) { return kArea.bottom() - share * kArea.height(); }

private:
    double decades_;
};

void DrawGrid(QPainter& painter, const Axes& axes)
{
    painter.setFont(PlotFont(17));
    for (int tenth = 0; tenth <= 10; ++tenth) {
        const double y = Axes::Y(tenth / 10.0);
        painter.setPen(QPen(kGrid, 1));
        painter.drawLine(QPointF(kArea.left(), y), QPointF(kArea.right(), y));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(kArea.left() - 70, y - 12, 60, 24), Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("%1%").arg(tenth * 10));
    }
    for (int exponent = 0; exponent <= axes.decades(); ++exponent) {
        const double power = std::pow(10.0, exponent);
        const double x = axes.X(power);
        painter.setPen(QPen(kGrid, 1));
        painter.drawLine(QPointF(x, kArea.top()), QPointF(x, kArea.bottom()));
        painter.setPen(Qt::black);
        painter.drawLine(QPointF(x, kArea.bottom()), QPointF(x, kArea.bottom() + 8));
        painter.drawText(QRectF(x - 70, kArea.bottom() + 10, 140, 26), Qt::AlignHCenter | Qt::AlignTop,
                         PowerOfTen(exponent));
        for (int step = 2; step <= 9 && exponent < axes.decades(); ++step) {
            const double minor = axes.X(step * power);
            painter.drawLine(QPointF(minor, kArea.bottom()), QPointF(minor, kArea.bottom() + 4));
        }
    }
}

// p ± z·sqrt(p(1-p)/n): where 95% of running shares fall after n matches.
void DrawBandAndExact(QPainter& painter, const Axes& axes, double exact)
{
    const double spread = kBandZ * std::sqrt(exact * (1 - exact));
    QPolygonF band;
    constexpr int kSteps = 400;
    const auto along = [&](int step) { return std::pow(10.0, axes.decades() * step / double(kSteps)); };
    for (int step = 0; step <= kSteps; ++step) {
        const double n = along(step);
        band << QPointF(axes.X(n), Axes::Y(std::min(1.0, exact + spread / std::sqrt(n))));
    }
    for (int step = kSteps; step >= 0; --step) {
        const double n = along(step);
        band << QPointF(axes.X(n), Axes::Y(std::max(0.0, exact - spread / std::sqrt(n))));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBand);
    painter.drawPolygon(band);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kExact, 2.5));
    painter.drawLine(QPointF(kArea.left(), Axes::Y(exact)), QPointF(kArea.right(), Axes::Y(exact)));
}

void DrawObserved(QPainter& painter, const Axes& axes, const std::vector<lab::FrequencyPoint>& points)
{
    QPolygonF line;
    for (const lab::FrequencyPoint& point : points) {
        const double share = static_cast<double>(point.player1Wins) / static_cast<double>(point.matches);
        line << QPointF(axes.X(static_cast<double>(point.matches)), Axes::Y(share));
    }
    painter.setPen(QPen(kObserved, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(line);
}

void DrawLegend(QPainter& painter, const QString& exactText)
{
    const QRectF box(kArea.right() - 470, kArea.bottom() - 130, 455, 115);
    painter.setPen(QPen(Qt::gray, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    painter.setFont(PlotFont(18));
    const struct {
        QString text;
        QColor colour;
        bool band;
    } entries[] = {
        {QStringLiteral("frequência relativa observada"), kObserved, false},
        {QStringLiteral("probabilidade exata: %1").arg(exactText), kExact, false},
        {QStringLiteral("banda de 95% em torno da exata"), kBand, true},
    };
    double y = box.top() + 22;
    for (const auto& entry : entries) {
        const QPointF from(box.left() + 15, y);
        if (entry.band) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(entry.colour);
            painter.drawRect(QRectF(from.x(), y - 9, 40, 18));
        } else {
            painter.setPen(QPen(entry.colour, 3));
            painter.drawLine(from, from + QPointF(40, 0));
        }
        painter.setPen(Qt::black);
        painter.drawText(QRectF(from.x() + 55, y - 15, box.width() - 75, 30), Qt::AlignLeft | Qt::AlignVCenter,
                         entry.text);
        y += 35;
    }
}

void DrawTitles(QPainter& painter, const FrequencyPlot& plot)
{
    painter.setPen(Qt::black);
    painter.setFont(PlotFont(26, true));
    painter.drawText(QRectF(0, 12, kPlotWidth, 36), Qt::AlignHCenter | Qt::AlignVCenter,
                     QStringLiteral("O jogo é justo? Vitórias do 1º jogador em %1 partidas")
                         .arg(Text(FormatNumber(plot.matches))));
    painter.setFont(PlotFont(18));
    painter.drawText(QRectF(0, 50, kPlotWidth, 28), Qt::AlignHCenter | Qt::AlignVCenter,
                     QStringLiteral("semente %1; a frequência relativa aproxima-se da probabilidade exata")
                         .arg(plot.seed));

    painter.setFont(PlotFont(20, true));
    painter.drawText(QRectF(kArea.left(), kPlotHeight - 50, kArea.width(), 34), Qt::AlignHCenter | Qt::AlignVCenter,
                     QStringLiteral("Número de partidas (escala logarítmica)"));
    painter.save();
    painter.translate(28, kArea.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-kArea.height() / 2 - 60, -16, kArea.height() + 120, 32), Qt::AlignCenter,
                     QStringLiteral("Frequência relativa das vitórias do 1º jogador"));
    painter.restore();
}

} // namespace

std::vector<std::uint64_t> PlotCheckpoints(std::uint64_t matches)
{
    std::vector<std::uint64_t> checkpoints;
    for (std::uint64_t n = 1; n <= std::min(matches, kEveryMatchUpTo); ++n)
        checkpoints.push_back(n);
    for (int step = 2 * kPointsPerDecade + 1;; ++step) {
        const auto n = static_cast<std::uint64_t>(std::llround(std::pow(10.0, step / double(kPointsPerDecade))));
        if (n >= matches)
            break;
        if (n > checkpoints.back())
            checkpoints.push_back(n);
    }
    if (matches > checkpoints.back())
        checkpoints.push_back(matches);
    return checkpoints;
}

void DrawFrequencyPlot(QPainter& painter, const FrequencyPlot& plot, const std::string& decimalSeparator)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(0, 0, kPlotWidth, kPlotHeight), Qt::white);
    const Axes axes(plot.matches);
    DrawGrid(painter, axes);
    painter.save();
    // A little room above and below, so a share of 0% or 100% shows whole.
    painter.setClipRect(kArea.adjusted(0, -3, 0, 3));
    DrawBandAndExact(painter, axes, plot.exact);
    DrawObserved(painter, axes, plot.points);
    painter.restore();
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(kArea.bottomLeft(), kArea.bottomRight());
    painter.drawLine(kArea.bottomLeft(), kArea.topLeft());
    const double percent = std::round(plot.exact * 1e4) / 100;
    DrawLegend(painter, Text(FormatNumber(percent, decimalSeparator)) + QLatin1Char('%'));
    DrawTitles(painter, plot);
}

bool SaveFrequencyPlot(PlotFile& file, const FrequencyPlot& plot, const std::string& decimalSeparator)
{
    if (file.IsSvg()) {
        QSvgGenerator svg;
        svg.setOutputDevice(&file.device());
        svg.setSize(QSize(kPlotWidth, kPlotHeight));
        svg.setViewBox(QRect(0, 0, kPlotWidth, kPlotHeight));
        svg.setResolution(96);
        svg.setTitle(QStringLiteral("Tarvelo: vitórias do 1º jogador"));
        QPainter painter(&svg);
        DrawFrequencyPlot(painter, plot, decimalSeparator);
    } else {
        QImage image(kPlotWidth, kPlotHeight, QImage::Format_RGB32);
        {
            QPainter painter(&image);
            DrawFrequencyPlot(painter, plot, decimalSeparator);
        }
        if (!image.save(&file.device(), "PNG"))
            return false;
    }
    return file.Commit();
}

} // namespace tarvelo::cli
