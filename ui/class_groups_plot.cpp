#include "ui/class_groups_plot.h"

#include "core/results.h"
#include "ui/class_groups_texts.h"
#include "core/texts.h"
#include "ui/name_in_sentence.h"
#include "ui/percent_text.h"
#include "ui/svg_text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace tarvelo::ui {
namespace {

namespace texts = class_groups_texts;
using svg::Anchor;
using svg::Point;

constexpr int kLetters = svg::kLetterSize;
constexpr double kTop = 110;
constexpr double kRowHeight = 56;
// The pooled class's row stands apart from the groups'.
constexpr double kPooledGap = 24;
constexpr double kAxisLeft = 330;
constexpr double kAxisRight = 1230;
// A group's name ends before the axis, and starts no nearer the picture's
// edge than this.
constexpr double kNameRight = kAxisLeft - 16;
constexpr double kMargin = 24;
constexpr double kBarHeight = 22;
// Below the rows: the axis's numbers, its title and two lines of legend.
constexpr double kBelowRows = 230;
constexpr double kLegendTop = 130;
constexpr int kLegendLines = 2;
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

// The name as a sentence shows it, cut to its room before the axis (the
// table beside the picture has it whole). Cut before it is isolated: the
// ellipsis has the sentence's form isolate it, and its closing isolate
// stays.
std::string NameShown(std::string_view name)
{
    constexpr double kRoom = kNameRight - kMargin;
    std::string whole = NameInSentence(name);
    if (svg::TextWidth(whole, kLetters) <= kRoom)
        return whole;
    return NameInSentence(svg::Shortened(name, kLetters, kRoom - svg::TextWidth("\u2068\u2069", kLetters)));
}

void DrawRow(svg::Svg& svg, const Axis& axis, const lab::GroupJudgement& group, double middle, bool pooled)
{
    svg.Text({kNameRight, middle + 8}, NameShown(group.tally.name), kLetters, Anchor::End, pooled);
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
    const std::string exactText = PercentText(static_cast<std::uint64_t>(exact.numerator),
                                              static_cast<std::uint64_t>(exact.denominator), decimalSeparator);
    const std::vector<svg::LegendEntry> legend{
        {svg::Key::Line, svg::kExact, Filled(Text(texts::kLegendExact), {{"exata", exactText}})},
        {svg::Key::Line, svg::kFair, Text(texts::kLegendFair), svg::kFairDashes},
        {svg::Key::Band, kGroupBar, Text(texts::kLegendInterval), nullptr, "black"},
        {svg::Key::Dot, "black", Text(texts::kLegendShare)},
    };
    constexpr double kLegendLeft = 60;
    constexpr double kLegendRight = kClassGroupsPlotWidth - 60;
    // Two lines of legend in the languages the lab speaks; a longer one
    // makes the picture taller.
    const int moreLines = std::max(0, svg::LegendLines(legend, kLegendRight - kLegendLeft) - kLegendLines);
    const int height = ClassGroupsPlotHeight(judged.groups.size()) + static_cast<int>(svg::kLegendLine * moreLines);
    svg::Svg svg(kClassGroupsPlotWidth, height, Text(texts::kPictureTitle));
    svg.Rect({0, 0}, kClassGroupsPlotWidth, height, "white");
    svg.Text({kClassGroupsPlotWidth / 2.0, 50}, Text(texts::kPictureTitle), svg::kTitleSize, Anchor::Middle, true);

    const Axis axis = AxisFor(judged);
    const double rowsBottom = kTop + kRowHeight * static_cast<double>(judged.groups.size() + 1) + kPooledGap;
    // The grid first, the bars over it.
    const int from = static_cast<int>(std::lround(axis.lowest * 100));
    const int to = static_cast<int>(std::lround(axis.highest * 100));
    for (int percent = from; percent <= to; percent += axis.StepPercent()) {
        const double x = axis.X(percent / 100.0);
        svg.Line({x, kTop}, {x, rowsBottom}, svg::kGrid, 1);
        svg.Text({x, rowsBottom + 36}, FormatNumber(percent) + "%", kLetters, Anchor::Middle);
    }
    for (std::size_t i = 0; i < judged.groups.size(); ++i)
        DrawRow(svg, axis, judged.groups[i], kTop + kRowHeight * (static_cast<double>(i) + 0.5), false);
    DrawRow(svg, axis, judged.pooled, rowsBottom - kRowHeight / 2, true);

    const double fair = axis.X(0.5);
    svg.Line({fair, kTop - 10}, {fair, rowsBottom}, svg::kFair, 3, svg::kFairDashes);
    const double exactX = axis.X(exact.Value());
    svg.Line({exactX, kTop - 10}, {exactX, rowsBottom}, svg::kExact, 3);
    svg.Line({kAxisLeft, rowsBottom}, {kAxisRight, rowsBottom}, "black", 2);
    svg.Text({(kAxisLeft + kAxisRight) / 2, rowsBottom + 80}, Text(texts::kPictureAxis), kLetters, Anchor::Middle,
             true);

    svg::DrawLegend(svg, legend, kLegendLeft, kLegendRight, rowsBottom + kLegendTop);
    return svg.Finished();
}

} // namespace tarvelo::ui
