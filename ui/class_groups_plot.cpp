#include "ui/class_groups_plot.h"

#include "core/results.h"
#include "ui/class_groups_texts.h"
#include "core/texts.h"
#include "ui/name_in_sentence.h"
#include "ui/percent_text.h"
#include "ui/svg_text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tarvelo::ui {
namespace {

namespace texts = class_groups_texts;
using svg::Anchor;
using svg::Point;

// Lettering at least as large as the lab's own text (11 pt) where the
// page's panel, 760 px wide, draws the picture at under 60 % of its size.
constexpr int kLetters = 26;
constexpr double kTop = 110;
constexpr double kRowHeight = 56;
// The pooled class's row stands apart from the groups'.
constexpr double kPooledGap = 24;
constexpr double kAxisLeft = 330;
constexpr double kAxisRight = 1230;
constexpr double kBarHeight = 22;
// Below the rows: the axis's numbers, its title and two lines of legend.
constexpr double kBelowRows = 230;
constexpr const char* kGroupBar = svg::kBars;
constexpr const char* kPooledBar = svg::kObserved;

// The axis: 45 % to 55 % at least, where the gap between the exact chance
// and 50 % shows, wider as the groups' intervals need, in steps of 5 %.
struct Axis {
    double lowest = 0.45;
    double highest = 0.55;

    [[nodiscard]] double X(double share) const
    {
        return kAxisLeft + (share - lowest) / (highest - lowest) * (kAxisRight - kAxisLeft);
    }
    [[nodiscard]] int StepPercent() const
    {
        const double range = highest - lowest;
        return range > 0.5 ? 10 : range > 0.15 ? 5 : 1;
    }
};

Axis AxisFor(const lab::ClassJudgement& judged)
{
    Axis axis;
    const auto widen = [&](const lab::GroupJudgement& group) {
        if (group.verdict) {
            axis.lowest = std::min(axis.lowest, group.verdict->interval.low);
            axis.highest = std::max(axis.highest, group.verdict->interval.high);
        }
    };
    std::for_each(judged.groups.begin(), judged.groups.end(), widen);
    widen(judged.pooled);
    // Ends on a gridline of the step the range takes.
    for (int pass = 0; pass < 2; ++pass) {
        const double steps = 100.0 / axis.StepPercent();
        axis.lowest = std::floor(axis.lowest * steps + 1e-9) / steps;
        axis.highest = std::ceil(axis.highest * steps - 1e-9) / steps;
    }
    return axis;
}

void DrawRow(svg::Svg& svg, const Axis& axis, const lab::GroupJudgement& group, double middle, bool pooled)
{
    svg.Text({kAxisLeft - 16, middle + 8}, NameInSentence(group.tally.name), kLetters, Anchor::End, pooled);
    if (!group.verdict) {
        svg.Text({kAxisLeft + 10, middle + 8}, Text(texts::kPictureNoMatches), kLetters);
        return;
    }
    const lab::Interval& interval = group.verdict->interval;
    const double left = axis.X(interval.low);
    const double right = axis.X(interval.high);
    svg.Rect({left, middle - kBarHeight / 2}, std::max(2.0, right - left), kBarHeight, pooled ? kPooledBar : kGroupBar,
             "black");
    // White on the pooled class's darker bar.
    svg.Circle({axis.X(group.verdict->frequency), middle}, 7, pooled ? "white" : "black");
}

} // namespace

int ClassGroupsPlotHeight(std::size_t groups)
{
    return static_cast<int>(kTop + kRowHeight * static_cast<double>(groups + 1) + kPooledGap + kBelowRows);
}

std::string ClassGroupsSvg(const lab::ClassJudgement& judged, const lab::Fraction& exact,
                           std::string_view decimalSeparator)
{
    const int height = ClassGroupsPlotHeight(judged.groups.size());
    svg::Svg svg(kClassGroupsPlotWidth, height, Text(texts::kPictureTitle));
    svg.Rect({0, 0}, kClassGroupsPlotWidth, height, "white");
    svg.Text({kClassGroupsPlotWidth / 2.0, 50}, Text(texts::kPictureTitle), 30, Anchor::Middle, true);

    const Axis axis = AxisFor(judged);
    const double rowsBottom = kTop + kRowHeight * static_cast<double>(judged.groups.size() + 1) + kPooledGap;
    // The grid first, the bars over it.
    const int from = static_cast<int>(std::lround(axis.lowest * 100));
    const int to = static_cast<int>(std::lround(axis.highest * 100));
    for (int percent = from; percent <= to; percent += axis.StepPercent()) {
        const double x = axis.X(percent / 100.0);
        svg.Line({x, kTop}, {x, rowsBottom}, svg::kGrid, 1);
        svg.Text({x, rowsBottom + 32}, FormatNumber(percent) + "%", kLetters, Anchor::Middle);
    }
    for (std::size_t i = 0; i < judged.groups.size(); ++i)
        DrawRow(svg, axis, judged.groups[i], kTop + kRowHeight * (static_cast<double>(i) + 0.5), false);
    DrawRow(svg, axis, judged.pooled, rowsBottom - kRowHeight / 2, true);

    const double fair = axis.X(0.5);
    svg.Line({fair, kTop - 10}, {fair, rowsBottom}, svg::kFair, 3, svg::kFairDashes);
    const double exactX = axis.X(exact.Value());
    svg.Line({exactX, kTop - 10}, {exactX, rowsBottom}, svg::kExact, 3);
    svg.Line({kAxisLeft, rowsBottom}, {kAxisRight, rowsBottom}, "black", 2);
    svg.Text({(kAxisLeft + kAxisRight) / 2, rowsBottom + 72}, Text(texts::kPictureAxis), kLetters, Anchor::Middle,
             true);

    const std::string exactText = PercentText(static_cast<std::uint64_t>(exact.numerator),
                                              static_cast<std::uint64_t>(exact.denominator), decimalSeparator);
    const double legend = rowsBottom + 120;
    svg.Line({60, legend}, {110, legend}, svg::kExact, 3);
    svg.Text({124, legend + 8}, Filled(Text(texts::kLegendExact), {{"exata", exactText}}), kLetters);
    svg.Line({660, legend}, {710, legend}, svg::kFair, 3, svg::kFairDashes);
    svg.Text({724, legend + 8}, Text(texts::kLegendFair), kLetters);
    svg.Rect({60, legend + 45 - kBarHeight / 2}, 50, kBarHeight, kGroupBar, "black");
    svg.Text({124, legend + 53}, Text(texts::kLegendInterval), kLetters);
    svg.Circle({685, legend + 45}, 7, "black");
    svg.Text({724, legend + 53}, Text(texts::kLegendShare), kLetters);
    return svg.Finished();
}

} // namespace tarvelo::ui
