/*
 * Draws the histogram in one pass, after working out its scales. The first and last bars set the
 * horizontal range, and the tallest simulated or exact value sets the vertical one; the lambdas x
 * and y then turn shares into positions for everything drawn. The legend is filled before the
 * picture is opened, because the picture's height depends on the legend's depth. Gridlines and
 * labels come first, then the bars, the marks, the axes and the legend.
 */
#include "ui/classes_plot.h"

#include "core/results.h"
#include "ui/classes_texts.h"
#include "core/texts.h"
#include "ui/lab_view.h"
#include "ui/percent_text.h"
#include "ui/svg_text.h"

#include <algorithm>
#include <cmath>

namespace tarvelo::ui {
namespace {

using namespace svg;
namespace texts = classes_texts;

constexpr Area kPanel{120, 90, 1240, 440};
constexpr const char* kOurs = "#008000";
// The exact chance's line across the bars, dashed unlike the fair 50 %.
constexpr const char* kExactDashes = "3 4";

// Below the panel: the shares' labels, the axis's title, then the legend.
constexpr double kSharesBaseline = kPanel.bottom + 36;
constexpr double kAxisBaseline = kPanel.bottom + 80;
constexpr double kLegendTop = kPanel.bottom + 130;

// The fewest percent between two labelled shares, a round step that leaves
// every label room: `percentWidth` is how wide one percent is drawn.
int ShareLabelStep(double range, double percentWidth)
{
    // The range sets the smallest step tried, and the label's width may raise it. With a range of
    // 0.2 the start is 2: if a percent is 20 wide and a label with its gap needs 70, 2 gives only
    // 40, so 5, giving 100, is taken.
    const int fewest = range > 0.3 ? 10 : (range > 0.06 ? 2 : 1);
    const double widest = TextWidth(FormatNumber(100) + "%", kLetterSize) + kLabelGap;
    for (const int step : {1, 2, 5, 10, 20, 25, 50}) {
        if (step >= fewest && step * percentWidth >= widest)
            return step;
    }
    return 100;
}

} // namespace

// The bars must not be empty and must run from the fewest wins to the most, as the first and last
// are read for the range. The spread's counts of classes and matches are divisors, so neither may
// be zero.
std::string ClassesPlotSvg(const lab::ClassSpread& spread, const std::vector<lab::WinsBar>& bars, double exact,
                           std::optional<double> ourShare, std::string_view decimalSeparator)
{
    const auto size = static_cast<double>(spread.matchesPerClass);
    const auto classes = static_cast<double>(spread.classes);
    // Each count of wins k stands for the shares around k / size.
    const double lowest = (static_cast<double>(bars.front().fewest) - 0.5) / size;
    // Half a count is added at each end so that the outer bars fit whole: for classes of 30 with
    // bars from 12 to 18 wins, the range is 11.5 / 30 to 18.5 / 30, about 0.383 to 0.617.
    const double highest = (static_cast<double>(bars.back().most) + 0.5) / size;
    const auto x = [&](double share) { return kPanel.left + (share - lowest) / (highest - lowest) * kPanel.Width(); };
    // Both heights of a bar count here, so that neither the simulated share nor the exact line
    // rises above the panel.
    double tallest = 0;
    for (const lab::WinsBar& bar : bars)
        tallest = std::max({tallest, static_cast<double>(bar.classes) / classes, bar.exact});
    // Up to the next 5 %, so the top gridline is labelled.
    const int topPercent = std::max(5, static_cast<int>(std::ceil(tallest * 20)) * 5);
    // SVG's y grows downwards, hence the subtraction. A tallest share of 0.13 gives ceil(2.6) * 5
    // = 15 percent as the top.
    const auto y = [&](double share) { return kPanel.bottom - share * 100 / topPercent * kPanel.Height(); };

    std::vector<LegendEntry> legend{
        {Key::Bar, kBars, Text(texts::kPlotBars)},
        {Key::Mark, kExact, Text(texts::kPlotExactBars)},
        {Key::Line, kFair, Text(texts::kPlotFair), kFairDashes},
        {Key::Line, kExact, Filled(Text(texts::kPlotExact), {{"exata", PercentText(exact, decimalSeparator)}}),
         kExactDashes},
    };
    if (ourShare)
        legend.push_back(
            {Key::Line, kOurs, Filled(Text(texts::kPlotOurs), {{"percentagem", PercentText(*ourShare, decimalSeparator)}})});
    const int height = static_cast<int>(kLegendTop + LegendDepth(legend, kPanel.Width()));

    const std::string title = Filled(Text(texts::kPlotTitle), {{"turmas", FormatNumber(spread.classes)},
                                                          {"partidas", MatchesText(spread.matchesPerClass)}});
    Svg svg(kClassesPlotWidth, height, title);
    svg.Rect({0, 0}, kClassesPlotWidth, height, "white");
    svg.Text({kPanel.left, 44}, title, kTitleSize, Anchor::Start, true);
    const int step = topPercent > 50 ? 10 : 5;
    const int rowStride = RowStride(y(0) - y(step / 100.0));
    for (int percent = 0, row = 0; percent <= topPercent; percent += step, ++row) {
        svg.Line({kPanel.left, y(percent / 100.0)}, {kPanel.right, y(percent / 100.0)}, kGrid, 1);
        if (row % rowStride == 0)
            svg.Text({kPanel.left - 10, y(percent / 100.0) + 9}, FormatNumber(percent) + "%", kLetterSize, Anchor::End);
    }
    // The scale is linear, so the difference between 0 and 1 % gives a percent's width even where
    // neither is in the range.
    const int labelStep = ShareLabelStep(highest - lowest, x(0.01) - x(0));
    for (int percent = 0; percent <= 100; percent += labelStep) {
        const double share = percent / 100.0;
        if (share < lowest || share > highest)
            continue;
        svg.Line({x(share), kPanel.bottom}, {x(share), kPanel.bottom + 7}, "black", 1);
        svg.Text({x(share), kSharesBaseline}, FormatNumber(percent) + "%", kLetterSize, Anchor::Middle);
    }
    svg.Text({(kPanel.left + kPanel.right) / 2, kAxisBaseline}, Text(texts::kPlotAxis), kLetterSize, Anchor::Middle,
             true);

    for (const lab::WinsBar& bar : bars) {
        const double left = x((static_cast<double>(bar.fewest) - 0.5) / size);
        const double right = x((static_cast<double>(bar.most) + 0.5) / size);
        const double top = y(static_cast<double>(bar.classes) / classes);
        // One unit is left free on each side to part neighbouring bars; the minimum width keeps a
        // very narrow bar visible.
        svg.Rect({left + 1, top}, std::max(1.0, right - left - 2), kPanel.bottom - top, kBars);
        svg.Line({left + 1, y(bar.exact)}, {right - 1, y(bar.exact)}, kExact, 3);
    }
    // A share outside the drawn range gets no line, though its legend entry stays and still gives
    // the number.
    const auto mark = [&](double share, const char* colour, const char* dashes) {
        if (share >= lowest && share <= highest)
            svg.Line({x(share), kPanel.top}, {x(share), kPanel.bottom}, colour, 2.5, dashes);
    };
    mark(0.5, kFair, kFairDashes);
    mark(exact, kExact, kExactDashes);
    if (ourShare)
        mark(*ourShare, kOurs, nullptr);
    svg.Line({kPanel.left, kPanel.bottom}, {kPanel.right, kPanel.bottom}, "black", 2);
    svg.Line({kPanel.left, kPanel.bottom}, {kPanel.left, kPanel.top}, "black", 2);
    DrawLegend(svg, legend, kPanel.left, kPanel.right, kLegendTop);
    return svg.Finished();
}

} // namespace tarvelo::ui
