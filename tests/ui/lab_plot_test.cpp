// The lab's plot as SVG text: its labels, the singular of one match, the
// observed line kept inside each panel, and numbers a point-reading SVG
// reader takes whatever the user's decimal separator, and lettering that
// reads from the back of a classroom without one label over another.
#include "ui/lab_plot.h"

#include "tests/support/picture_lettering.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace tarvelo::ui {
namespace {

// A run of `matches` whose running share is `share` all along.
SimulationRun Steady(std::uint64_t matches, double share)
{
    SimulationRun run{5, {}};
    for (const std::uint64_t n : LabCheckpoints(matches))
        run.result.points.push_back({n, static_cast<std::uint64_t>(static_cast<double>(n) * share)});
    run.result.tally.matches = matches;
    run.result.tally.player1Wins = run.result.points.back().player1Wins;
    run.result.tally.player2Wins = matches - run.result.tally.player1Wins;
    return run;
}

const lab::MatchOdds& Odds()
{
    static const lab::MatchOdds odds = lab::AnalyseMatch();
    return odds;
}

std::vector<std::string> All(const std::string& text, const std::string& pattern)
{
    std::vector<std::string> found;
    const std::regex re(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1]);
    return found;
}

TEST(LabPlot, LabelsInPortugueseWithTheUsersSeparator)
{
    const std::string svg = LabPlotSvg(Odds(), Steady(1'000'000, 0.48), ",");
    EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0u);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
    for (const char* label :
         {"O jogo é justo? Vitórias do 1º jogador em 1000000 partidas", "semente 5",
          "Frequência relativa das vitórias do 1º jogador", "A mesma, ampliada entre 45% e 55%",
          "número de partidas (escala logarítmica)", "Lançamentos por partida", "probabilidade exata: 48,07%",
          "jogo justo: 50%", "banda de 95% em torno da exata", ">10 mil<", ">1 milhão<", ">55%<", ">45%<"})
        EXPECT_NE(svg.find(label), std::string::npos) << label;
    // Coordinates never take the user's comma.
    for (const std::string& number : All(svg, R"re(\b(?:x|y|x1|y1|x2|y2|width|height|r)="([^"]*)")re"))
        EXPECT_TRUE(std::regex_match(number, std::regex(R"(-?\d+(\.\d)?)"))) << number;
    EXPECT_NE(LabPlotSvg(Odds(), Steady(1'000'000, 0.48), ".").find("probabilidade exata: 48.07%"),
              std::string::npos);
}

TEST(LabPlot, OneMatchIsSingularAndShowsItsPoint)
{
    const std::string svg = LabPlotSvg(Odds(), Steady(1, 1.0), ",");
    EXPECT_NE(svg.find("Vitórias do 1º jogador em 1 partida<"), std::string::npos);
    // The one point, at 100 %, as a dot on the first panel; the zoomed one
    // cannot show it.
    EXPECT_EQ(All(svg, R"re(<circle cx="([^"]*)")re"), (std::vector<std::string>{"110"}));
}

TEST(LabPlot, TheObservedLineStaysInsideEachPanel)
{
    // Up and down across the zoomed panel's whole range and beyond.
    SimulationRun run = Steady(100'000, 0.5);
    for (std::size_t i = 0; i < run.result.points.size(); ++i) {
        auto& point = run.result.points[i];
        point.player1Wins = point.matches * (i % 3 == 0 ? 60 : i % 3 == 1 ? 40 : 50) / 100;
    }
    const std::string svg = LabPlotSvg(Odds(), run, ",");
    const auto lines = All(svg, R"re(<polyline fill="none" stroke="#1f4fd0"[^>]*points="([^"]*)")re");
    ASSERT_GE(lines.size(), 2u);
    int inZoom = 0;
    for (const std::string& points : lines) {
        for (const std::string& y : All(points, R"re(,(-?[\d.]+))re")) {
            const double value = std::stod(y);
            // The whole range spans 110..370, the zoomed panel 440..700.
            EXPECT_TRUE((value >= 110 && value <= 370) || (value >= 440 && value <= 700)) << value;
            inZoom += value >= 440;
        }
    }
    // The 50 % points and the crossings of 45 % and 55 % are drawn.
    EXPECT_GT(inZoom, 100);
}

class LabPlotLettering : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(LabPlotLettering, IsLargeAndNoLabelCoversAnother)
{
    const std::string svg = LabPlotSvg(Odds(), Steady(GetParam(), 0.48), ",");
    EXPECT_NE(svg.find("width=\"" + std::to_string(kLabPlotWidth) + "\" height=\"" + std::to_string(kLabPlotHeight)),
              std::string::npos);
    ASSERT_GT(tarvelo::testing::ExpectLegible(svg).size(), 20u);
}

// One match, a million, and the most the lab runs: the fewest and the most
// decades along the axis.
INSTANTIATE_TEST_SUITE_P(Runs, LabPlotLettering, ::testing::Values(1, 1'000'000, 1'000'000'000));

} // namespace
} // namespace tarvelo::ui
