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

constexpr Area kPanel{80, 60, 890, 320};
constexpr const char* kOurs = "#008000";

} // namespace

std::string ClassesPlotSvg(const lab::ClassSpread& spread, const std::vector<lab::WinsBar>& bars, double exact,
                           std::optional<double> ourShare, std::string_view decimalSeparator)
{
    const auto size = static_cast<double>(spread.matchesPerClass);
    const auto classes = static_cast<double>(spread.classes);
    // Each count of wins k stands for the shares around k / size.
    const double lowest = (static_cast<double>(bars.front().fewest) - 0.5) / size;
    const double highest = (static_cast<double>(bars.back().most) + 0.5) / size;
    const auto x = [&](double share) { return kPanel.left + (share - lowest) / (highest - lowest) * kPanel.Width(); };
    double tallest = 0;
    for (const lab::WinsBar& bar : bars)
        tallest = std::max({tallest, static_cast<double>(bar.classes) / classes, bar.exact});
    // Up to the next 5 %, so the top gridline is labelled.
    const int topPercent = std::max(5, static_cast<int>(std::ceil(tallest * 20)) * 5);
    const auto y = [&](double share) { return kPanel.bottom - share * 100 / topPercent * kPanel.Height(); };

    const std::string title = Filled(Text(texts::kPlotTitle), {{"turmas", FormatNumber(spread.classes)},
                                                          {"partidas", MatchesText(spread.matchesPerClass)}});
    Svg svg(kClassesPlotWidth, kClassesPlotHeight, title);
    svg.Rect({0, 0}, kClassesPlotWidth, kClassesPlotHeight, "white");
    svg.Text({kPanel.left, 34}, title, 19, Anchor::Start, true);
    const int step = topPercent > 50 ? 10 : 5;
    for (int percent = 0; percent <= topPercent; percent += step) {
        svg.Line({kPanel.left, y(percent / 100.0)}, {kPanel.right, y(percent / 100.0)}, kGrid, 1);
        svg.Text({kPanel.left - 8, y(percent / 100.0) + 5}, FormatNumber(percent) + "%", 14, Anchor::End);
    }
    // Shares labelled at every tenth, or every hundredth on a narrow range.
    const int labelStep = highest - lowest > 0.3 ? 10 : (highest - lowest > 0.06 ? 2 : 1);
    for (int percent = 0; percent <= 100; percent += labelStep) {
        const double share = percent / 100.0;
        if (share < lowest || share > highest)
            continue;
        svg.Line({x(share), kPanel.bottom}, {x(share), kPanel.bottom + 6}, "black", 1);
        svg.Text({x(share), kPanel.bottom + 22}, FormatNumber(percent) + "%", 14, Anchor::Middle);
    }
    svg.Text({(kPanel.left + kPanel.right) / 2, kPanel.bottom + 46}, Text(texts::kPlotAxis), 15, Anchor::Middle, true);

    for (const lab::WinsBar& bar : bars) {
        const double left = x((static_cast<double>(bar.fewest) - 0.5) / size);
        const double right = x((static_cast<double>(bar.most) + 0.5) / size);
        const double top = y(static_cast<double>(bar.classes) / classes);
        svg.Rect({left + 1, top}, std::max(1.0, right - left - 2), kPanel.bottom - top, kBars);
        svg.Line({left + 1, y(bar.exact)}, {right - 1, y(bar.exact)}, kExact, 3);
    }
    const auto mark = [&](double share, const char* colour, const char* dashes) {
        if (share >= lowest && share <= highest)
            svg.Line({x(share), kPanel.top}, {x(share), kPanel.bottom}, colour, 2.5, dashes);
    };
    mark(0.5, kFair, kFairDashes);
    mark(exact, kExact, "3 4");
    if (ourShare)
        mark(*ourShare, kOurs, nullptr);
    svg.Line({kPanel.left, kPanel.bottom}, {kPanel.right, kPanel.bottom}, "black", 2);
    svg.Line({kPanel.left, kPanel.bottom}, {kPanel.left, kPanel.top}, "black", 2);

    enum class Key { Bar, Line };
    struct Entry {
        Key key;
        const char* colour;
        const char* dashes;
        std::string text;
    };
    std::vector<Entry> legend{
        {Key::Bar, kBars, nullptr, Text(texts::kPlotBars)},
        {Key::Line, kExact, nullptr, Text(texts::kPlotExactBars)},
        {Key::Line, kFair, kFairDashes, Text(texts::kPlotFair)},
        {Key::Line, kExact, "3 4", Filled(Text(texts::kPlotExact), {{"exata", PercentText(exact, decimalSeparator)}})},
    };
    if (ourShare)
        legend.push_back({Key::Line, kOurs, nullptr,
                          Filled(Text(texts::kPlotOurs), {{"percentagem", PercentText(*ourShare, decimalSeparator)}})});
    for (std::size_t i = 0; i < legend.size(); ++i) {
        const double left = kPanel.left + 280.0 * static_cast<double>(i % 3);
        const double line = kClassesPlotHeight - 40 + 26.0 * static_cast<double>(i / 3);
        if (legend[i].key == Key::Bar)
            svg.Rect({left + 8, line - 10}, 20, 20, legend[i].colour);
        else
            svg.Line({left, line}, {left + 36, line}, legend[i].colour, 3, legend[i].dashes);
        svg.Text({left + 46, line + 6}, legend[i].text, 15);
    }
    return svg.Finished();
}

} // namespace tarvelo::ui
