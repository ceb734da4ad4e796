/*
 * Builds the lab's picture of one simulation run as SVG text, from the exact odds and the run's
 * tally and points. LabPlotSvg sets the white ground and titles, then draws two panels of running
 * shares, the histogram of match lengths and the legend, all onto one Svg that it finishes and
 * returns. Both share panels go through the same drawing code and differ only in the range and
 * grid step they are given; SharePanel turns matches and shares into pixels for them. What is
 * drawn later covers what came before, so the order of the calls is part of the picture.
 */
#include "ui/lab_plot.h"

#include "core/results.h"
#include "core/texts.h"
#include "lab/confidence_interval.h"
#include "ui/percent_text.h"
#include "ui/svg_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace tarvelo::ui {
namespace {

using svg::Anchor;
using svg::Area;
using svg::kExact;
using svg::kFair;
using svg::kFairDashes;
using svg::kGrid;
using svg::kBars;
using svg::Key;
using svg::kLetterSize;
using svg::kObserved;
using svg::kTitleSize;
using svg::LabelStride;
using svg::Point;
using svg::RowStride;
using svg::Svg;

// The two panels of running shares, one above the other, and the histogram
// to their right; the legend along the bottom.
constexpr Area kWholeRange{110, 110, 800, 370};
// The same left and right as the panel above, so a number of matches stands at the same x in both.
// The 70 pixels between them hold the upper panel's power labels (baseline 402) and this one's
// heading (baseline 428).
constexpr Area kZoomed{110, 440, 800, 700};
// As tall as both share panels together, 110 to 700; its percent labels end at x 892, in the gap
// after 800.
constexpr Area kHistogram{900, 110, 1240, 700};
// Below the axis titles, whose baseline is 772 (700 + 72).
constexpr double kLegendTop = 835;

constexpr const char* kBand = "#ff9090";

// Powers of ten as a class says them.
std::string PowerOfTen(int exponent)
{
    static constexpr std::array<std::string_view, 10> kNames{
        "1",          "10", "100", "1000", TextId("10 mil"), TextId("100 mil"), TextId("1 milhão"), TextId("10 milhões"),
        TextId("100 milhões"), TextId("mil milhões")};
    // The clamp keeps the index inside the ten names whatever exponent comes in.
    return Text(kNames[static_cast<std::size_t>(std::clamp(exponent, 0, 9))]);
}

// One panel of running shares: a logarithmic axis of matches across, a
// range of shares up.
class SharePanel {
public:
    // The axis ends at the next whole power of ten: 250 matches give log10 of about 2.4, so 3
    // decades, up to 1000. A run of one match has log10 0 and is raised to 1 decade, since X
    // divides by it. The highest share must lie above the lowest, since Y divides by their
    // difference.
    SharePanel(const Area& area, std::uint64_t matches, double lowest, double highest)
        : area_(area), decades_(std::max(1.0, std::ceil(std::log10(static_cast<double>(matches))))),
          lowest_(lowest), highest_(highest)
    {
    }

    [[nodiscard]] int Decades() const { return static_cast<int>(decades_); }
    [[nodiscard]] double X(double matches) const
    {
        // With 3 decades across the 690 pixels from 110, 10 matches stand at 110 + 230 = 340. One
        // match stands on the left edge; there is no place for zero.
        return area_.left + std::log10(matches) / decades_ * area_.Width();
    }
    [[nodiscard]] double Y(double share) const
    {
        // Pixels grow downwards, so a share is taken off the bottom: in the zoomed panel 0.5 is
        // half of 0.45 to 0.55, at 700 - 130 = 570.
        return area_.bottom - (share - lowest_) / (highest_ - lowest_) * area_.Height();
    }
    // Flattens a value against the panel's edge, which suits a filled shape; a line would seem to
    // run along the edge.
    [[nodiscard]] double Clamped(double share) const { return std::clamp(share, lowest_, highest_); }
    [[nodiscard]] bool Shows(double share) const { return lowest_ <= share && share <= highest_; }
    [[nodiscard]] const Area& area() const { return area_; }
    [[nodiscard]] double Lowest() const { return lowest_; }
    [[nodiscard]] double Highest() const { return highest_; }

private:
    Area area_;
    double decades_;
    double lowest_;
    double highest_;
};

void DrawShareGrid(Svg& svg, const SharePanel& panel, int percentStep)
{
    const Area& area = panel.area();
    // Rounded because a share such as 0.55 has no exact binary form, and a cut product could lose
    // a whole percent.
    const int from = static_cast<int>(std::lround(panel.Lowest() * 100));
    const int to = static_cast<int>(std::lround(panel.Highest() * 100));
    // Share 0 lies outside the zoomed panel, but the scale is linear, so the difference is still
    // one row: 26 pixels for a step of 1 % there, as for 10 % in the full panel.
    const double rowSpacing = panel.Y(0) - panel.Y(percentStep / 100.0);
    const int rowStride = RowStride(rowSpacing);
    for (int percent = from, row = 0; percent <= to; percent += percentStep, ++row) {
        const double y = panel.Y(percent / 100.0);
        svg.Line({area.left, y}, {area.right, y}, kGrid, 1);
        if (row % rowStride == 0)
            svg.Text({area.left - 10, y + 9}, FormatNumber(percent) + "%", kLetterSize, Anchor::End);
    }
    double widest = 0;
    for (int exponent = 0; exponent <= panel.Decades(); ++exponent)
        widest = std::max(widest, svg::TextWidth(PowerOfTen(exponent), kLetterSize));
    // One stride for the whole axis, set by its widest name, so the labels kept stay evenly
    // spaced.
    const int decadeStride = LabelStride(widest, area.Width() / panel.Decades());
    for (int exponent = 0; exponent <= panel.Decades(); ++exponent) {
        const double power = std::pow(10.0, exponent);
        const double x = panel.X(power);
        svg.Line({x, area.top}, {x, area.bottom}, kGrid, 1);
        svg.Line({x, area.bottom}, {x, area.bottom + 7}, "black", 1);
        if (exponent % decadeStride == 0)
            svg.Text({x, area.bottom + 32}, PowerOfTen(exponent), kLetterSize, Anchor::Middle);
        // Short ticks at 2 to 9 times each power, crowding to the right as a logarithmic scale
        // does. The last power gets none, as they would fall past the panel's right edge.
        for (int step = 2; step <= 9 && exponent < panel.Decades(); ++step) {
            const double minor = panel.X(step * power);
            svg.Line({minor, area.bottom}, {minor, area.bottom + 4}, "black", 1);
        }
    }
}

// p ± z·√(p(1−p)/n): where 95 % of running shares fall after n matches.
void DrawBand(Svg& svg, const SharePanel& panel, double exact)
{
    // The part that does not depend on n, divided by √n below. For p = 0.5 and z = 1.96 it is
    // 0.98, so after 10 000 matches the band reaches 0.0098 to each side.
    const double spread = lab::kZ95 * std::sqrt(exact * (1 - exact));
    constexpr int kSteps = 400;
    // Steps are even in the logarithm, hence even across the panel: with 4 decades, step 100 of
    // 400 is n = 10.
    const auto along = [&](int step) { return std::pow(10.0, panel.Decades() * step / double(kSteps)); };
    std::vector<Point> band;
    for (int step = 0; step <= kSteps; ++step) {
        const double n = along(step);
        band.push_back({panel.X(n), panel.Y(panel.Clamped(exact + spread / std::sqrt(n)))});
    }
    // Back from right to left along the lower edge, so the points go round the band; in the other
    // direction the outline would cross itself.
    for (int step = kSteps; step >= 0; --step) {
        const double n = along(step);
        band.push_back({panel.X(n), panel.Y(panel.Clamped(exact - spread / std::sqrt(n)))});
    }
    svg.Polygon(band, kBand, 0.45);
}

// The running share cut to the panel's range: SVG Tiny, which Qt SVG draws,
// has no clipping paths, so each segment is cut here to the part inside.
void DrawObserved(Svg& svg, const SharePanel& panel, const std::vector<lab::FrequencyPoint>& points)
{
    // Pixel limits, so top is the smaller number.
    const double top = panel.area().top;
    const double bottom = panel.area().bottom;
    std::vector<Point> pixels;
    for (const lab::FrequencyPoint& point : points)
        pixels.push_back({panel.X(static_cast<double>(point.matches)),
                          panel.Y(static_cast<double>(point.player1Wins) / static_cast<double>(point.matches))});

    std::vector<Point> run;
    const auto flush = [&] {
        // A polyline needs two points; a lone one is dropped.
        if (run.size() > 1)
            svg.Polyline(run, kObserved, 2.5);
        run.clear();
    };
    // The point a fraction t of the way from a to b.
    const auto at = [](const Point& a, const Point& b, double t) {
        return Point{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    };
    for (std::size_t i = 1; i < pixels.size(); ++i) {
        const Point& a = pixels[i - 1];
        const Point& b = pixels[i];
        double enter = 0;
        double leave = 1;
        // A level segment never crosses an edge and would divide by zero below. Inside it is kept
        // whole; outside, leave = -1 makes it fail the test that follows.
        if (a.y == b.y) {
            if (a.y < top || a.y > bottom)
                leave = -1;
        } else {
            // Fractions of the segment at which its line meets each edge. With edges 440 and 700,
            // going from y 400 to 500 gives 0.4 and 3, so the part from 0.4 to 1 is kept. Min and
            // max serve rising and falling segments alike.
            const double toTop = (top - a.y) / (b.y - a.y);
            const double toBottom = (bottom - a.y) / (b.y - a.y);
            enter = std::max(0.0, std::min(toTop, toBottom));
            leave = std::min(1.0, std::max(toTop, toBottom));
        }
        // Wholly outside: from y 300 to 400 under the same edges, enter is 1.4 and leave 1.
        if (enter > leave) {
            flush();
            continue;
        }
        // Coming in from outside, or with no line open, starts a new polyline at the entry point;
        // otherwise a is already its last point.
        if (enter > 0 || run.empty()) {
            flush();
            run.push_back(at(a, b, enter));
        }
        run.push_back(at(a, b, leave));
        // The segment left the panel, so the line ends at the edge and is not joined to where the
        // share comes back.
        if (leave < 1)
            flush();
    }
    flush();
    // The last share also as a dot, so a run of one match shows its point.
    if (!pixels.empty() && top <= pixels.back().y && pixels.back().y <= bottom)
        svg.Circle(pixels.back(), 4, kObserved);
}

// The grid and band go first so that the lines stay readable over them, and the axes last, over
// the ends of the grid. The exact and fair lines are not cut to the panel, so both shares must lie
// within its range.
void DrawSharePanel(Svg& svg, const SharePanel& panel, int percentStep, double exact,
                    const std::vector<lab::FrequencyPoint>& points, std::string_view heading)
{
    const Area& area = panel.area();
    svg.Text({area.left, area.top - 12}, heading, kLetterSize, Anchor::Start, true);
    DrawShareGrid(svg, panel, percentStep);
    DrawBand(svg, panel, exact);
    svg.Line({area.left, panel.Y(0.5)}, {area.right, panel.Y(0.5)}, kFair, 2, kFairDashes);
    svg.Line({area.left, panel.Y(exact)}, {area.right, panel.Y(exact)}, kExact, 2.5);
    DrawObserved(svg, panel, points);
    svg.Line({area.left, area.bottom}, {area.right, area.bottom}, "black", 2);
    svg.Line({area.left, area.bottom}, {area.left, area.top}, "black", 2);
}

void DrawHistogram(Svg& svg, const lab::MatchOdds& odds, const lab::SimulationTally& tally)
{
    // Only lengths a match can really have get a column. The pointers lead into odds, so the loop
    // must go by reference; a copied entry would be gone after its turn.
    std::vector<const lab::ThrowsOdds*> shown;
    for (const lab::ThrowsOdds& entry : odds.throwsDistribution) {
        if (entry.probability.numerator != 0)
            shown.push_back(&entry);
    }
    // Counts are indexed by the number of throws itself, so the tally must reach the longest
    // length shown.
    const auto simulated = [&](const lab::ThrowsOdds& entry) {
        return static_cast<double>(tally.matchesByThrows[static_cast<std::size_t>(entry.throws)]) /
               static_cast<double>(tally.matches);
    };
    // The higher of exact and simulated sets the scale, so neither bars nor marks rise past the
    // panel: 0.23 gives 4.6, rounded up to 5, hence 25 %.
    double highest = 0;
    for (const lab::ThrowsOdds* entry : shown)
        highest = std::max({highest, entry->probability.Value(), simulated(*entry)});
    // Up to the next 5 %, so the top gridline is labelled.
    const int topPercent = std::max(5, static_cast<int>(std::ceil(highest * 20)) * 5);

    const Area& area = kHistogram;
    // With 25 % at the top, a share of 0.10 stands at 700 - 10/25 × 590 = 464.
    const auto y = [&](double share) { return area.bottom - share * 100 / topPercent * area.Height(); };
    svg.Text({area.left, area.top - 12}, Text("Lançamentos por partida"), kLetterSize, Anchor::Start, true);
    const int rowStride = RowStride(y(0) - y(0.05));
    for (int percent = 0, row = 0; percent <= topPercent; percent += 5, ++row) {
        svg.Line({area.left, y(percent / 100.0)}, {area.right, y(percent / 100.0)}, kGrid, 1);
        if (row % rowStride == 0)
            svg.Text({area.left - 8, y(percent / 100.0) + 9}, FormatNumber(percent) + "%", kLetterSize, Anchor::End);
    }
    // Equal columns over the 340 pixels: ten lengths get 34 each, with a bar of 30.
    const double slot = area.Width() / static_cast<double>(shown.size());
    double widest = 0;
    for (const lab::ThrowsOdds* entry : shown)
        widest = std::max(widest, svg::TextWidth(FormatNumber(entry->throws), kLetterSize));
    const std::size_t throwsStride = static_cast<std::size_t>(LabelStride(widest, slot));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const lab::ThrowsOdds& entry = *shown[i];
        const double left = area.left + slot * static_cast<double>(i);
        const double share = simulated(entry);
        svg.Rect({left + 2, y(share)}, slot - 4, area.bottom - y(share), kBars);
        // The exact mark comes after the bar and is a pixel wider on each side, so it shows
        // whether the bar ends above or below it.
        const double exactY = y(entry.probability.Value());
        svg.Line({left + 1, exactY}, {left + slot - 1, exactY}, kExact, 3);
        if (i % throwsStride == 0)
            svg.Text({left + slot / 2, area.bottom + 32}, FormatNumber(entry.throws), kLetterSize, Anchor::Middle);
    }
    svg.Line({area.left, area.bottom}, {area.right, area.bottom}, "black", 2);
    svg.Line({area.left, area.bottom}, {area.left, area.top}, "black", 2);
    // Ended at the panel's right edge rather than centred under it: the
    // words are about as wide as the panel, and the picture ends there.
    svg.Text({area.right, area.bottom + 72}, Text("lançamentos de uma partida"), kLetterSize, Anchor::End, true);
}

// Takes its colours and dashes from the constants used in the drawing, so a changed colour changes
// here too.
void DrawLegend(Svg& svg, const std::string& exactText)
{
    svg::DrawLegend(svg,
                    {
                        {Key::Line, kObserved, Text("frequência relativa observada")},
                        {Key::Line, kExact, Filled(Text("probabilidade exata: {share}"), {{"share", exactText}})},
                        {Key::Line, kFair, Text("jogo justo: 50%"), kFairDashes},
                        {Key::Band, kBand, Text("banda de 95% em torno da exata")},
                        {Key::Bar, kBars, Text("partidas simuladas")},
                        {Key::Mark, kExact, Text("distribuição exata")},
                    },
                    kWholeRange.left, kHistogram.right, kLegendTop);
}

} // namespace

std::string LabPlotSvg(const lab::MatchOdds& odds, const SimulationRun& run, std::string_view decimalSeparator)
{
    const lab::SimulationTally& tally = run.result.tally;
    const double exact = odds.player1Wins.Value();
    // Written from the fraction's whole numbers, not from the rounded double used for positions.
    // It is the one text here that needs the decimal separator; the grid has whole percents.
    const std::string exactText =
        PercentText(static_cast<std::uint64_t>(odds.player1Wins.numerator),
                    static_cast<std::uint64_t>(odds.player1Wins.denominator), decimalSeparator);
    const std::string title =
        Filled(Text("O jogo é justo? Vitórias do 1º jogador em {matches}"), {{"matches", MatchesText(tally.matches)}});

    Svg svg(kLabPlotWidth, kLabPlotHeight, title);
    // The ground must come first, or it would cover the rest.
    svg.Rect({0, 0}, kLabPlotWidth, kLabPlotHeight, "white");
    svg.Text({kLabPlotWidth / 2.0, 34}, title, kTitleSize, Anchor::Middle, true);
    svg.Text({kLabPlotWidth / 2.0, 66},
             Filled(Text("semente {seed}; a frequência aproxima-se da probabilidade exata, não de 50%"),
                    {{"seed", FormatNumber(run.seed)}}),
             kLetterSize,
             Anchor::Middle);

    const SharePanel whole(kWholeRange, tally.matches, 0, 1);
    DrawSharePanel(svg, whole, 10, exact, run.result.points, Text("Frequência relativa das vitórias do 1º jogador"));
    const SharePanel zoomed(kZoomed, tally.matches, 0.45, 0.55);
    DrawSharePanel(svg, zoomed, 1, exact, run.result.points, Text("A mesma, ampliada entre 45% e 55%"));
    // One title serves both panels, since they share the same axis of matches.
    svg.Text({(kZoomed.left + kZoomed.right) / 2, kZoomed.bottom + 72}, Text("número de partidas (escala logarítmica)"),
             kLetterSize, Anchor::Middle, true);
    DrawHistogram(svg, odds, tally);
    DrawLegend(svg, exactText);
    return svg.Finished();
}

} // namespace tarvelo::ui
