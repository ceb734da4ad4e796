/*
 * Simulates many classes of equal size as one long run and sets their wins beside the exact
 * binomial distribution. The run's wins at the end of each class are turned into wins per class,
 * which can then be counted by verdict or gathered into histogram bars. The exact chances go
 * through the same verdict and the same bars, so that simulated and exact figures can be compared.
 */
#include "lab/class_spread.h"

#include "lab/simulation.h"
#include "lab/tally_verdict.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tarvelo::lab {
namespace {

// Each tail the histogram may leave out.
constexpr double kTailLeftOut = 0.0005;

} // namespace

ClassSpread SimulateClasses(std::uint64_t classes, std::uint64_t matchesPerClass, std::uint64_t seed)
{
    if (classes == 0 || matchesPerClass == 0)
        throw std::invalid_argument("SimulateClasses: no classes, or classes of no matches");
    SimulationRequest request{.matches = classes * matchesPerClass, .seed = seed, .threads = 0, .checkpoints = {},
                              .cancel = nullptr, .progress = {}};
    // One checkpoint closes each class: 3 classes of 20 matches give 20, 40 and 60.
    for (std::uint64_t end = 1; end <= classes; ++end)
        request.checkpoints.push_back(end * matchesPerClass);
    const auto run = Simulate(request);
    ClassSpread spread{.classes = classes, .matchesPerClass = matchesPerClass, .seed = seed, .wins = {}};
    // The points hold running totals, so a class's own wins are the step from the point before:
    // totals of 11, 19 and 32 give 11, 8 and 13.
    std::uint64_t before = 0;
    for (const FrequencyPoint& point : run->points) {
        spread.wins.push_back(point.player1Wins - before);
        before = point.player1Wins;
    }
    return spread;
}

std::vector<double> WinsDistribution(std::uint64_t matches, double chance)
{
    // In logarithms: the binomial coefficients of a large class overflow a
    // double long before their products with the powers come back to size.
    std::vector<double> distribution(matches + 1);
    const double n = static_cast<double>(matches);
    for (std::uint64_t wins = 0; wins <= matches; ++wins) {
        const double k = static_cast<double>(wins);
        // lgamma(n + 1) is the logarithm of n!, so this is the logarithm of n! / (k! (n - k)!):
        // for 2 wins in 4 matches, ln 24 - ln 2 - ln 2 = ln 6.
        const double logWays = std::lgamma(n + 1) - std::lgamma(k + 1) - std::lgamma(n - k + 1);
        distribution[wins] = std::exp(logWays + k * std::log(chance) + (n - k) * std::log1p(-chance));
    }
    return distribution;
}

std::uint64_t ClassesFindingFair(const ClassSpread& spread)
{
    return static_cast<std::uint64_t>(std::count_if(spread.wins.begin(), spread.wins.end(), [&](std::uint64_t wins) {
        return JudgeTally(wins, spread.matchesPerClass).fairInside;
    }));
}

double ChanceOfFindingFair(const std::vector<double>& distribution)
{
    // The distribution has an entry for 0 wins too, so 41 entries mean 40 matches; it must not be
    // empty.
    const std::uint64_t matches = distribution.size() - 1;
    double chance = 0;
    for (std::uint64_t wins = 0; wins <= matches; ++wins) {
        if (JudgeTally(wins, matches).fairInside)
            chance += distribution[wins];
    }
    return chance;
}

std::vector<WinsBar> WinsBars(const ClassSpread& spread, const std::vector<double>& distribution,
                              std::optional<std::uint64_t> alsoShown, std::size_t mostBars)
{
    const std::uint64_t matches = spread.matchesPerClass;
    // The range starts at the middle and only grows from there: 20 to 20 for 40 matches, 20 to 21
    // for 41.
    std::uint64_t fewest = matches / 2;
    std::uint64_t most = (matches + 1) / 2;
    const auto include = [&](std::uint64_t wins) {
        fewest = std::min(fewest, wins);
        most = std::max(most, wins);
    };
    for (const std::uint64_t wins : spread.wins)
        include(wins);
    // Capped at the class size, since the bars index the distribution by win count.
    if (alsoShown)
        include(std::min(*alsoShown, matches));
    // Each tail is trimmed from its end while the chance left out stays under the limit; the count
    // that would reach it is kept.
    double below = 0;
    std::uint64_t low = 0;
    while (low < matches && below + distribution[low] < kTailLeftOut)
        below += distribution[low++];
    double above = 0;
    std::uint64_t high = matches;
    while (high > low && above + distribution[high] < kTailLeftOut)
        above += distribution[high--];
    include(low);
    include(high);

    const std::uint64_t counts = most - fewest + 1;
    const std::uint64_t width = (counts + mostBars - 1) / mostBars;
    // Bars that start at a multiple of their width read as round figures.
    fewest -= fewest % width;
    std::vector<WinsBar> bars;
    for (std::uint64_t from = fewest; from <= most; from += width) {
        // The last bar is cut at the class size to stay inside the distribution: with 40 matches
        // and a width of 3, the bar from 39 ends at 40.
        WinsBar bar{.fewest = from, .most = std::min(from + width - 1, matches), .classes = 0, .exact = 0};
        for (std::uint64_t wins = bar.fewest; wins <= bar.most; ++wins)
            bar.exact += distribution[wins];
        bar.classes = static_cast<std::uint64_t>(std::count_if(
            spread.wins.begin(), spread.wins.end(),
            [&](std::uint64_t wins) { return bar.fewest <= wins && wins <= bar.most; }));
        bars.push_back(bar);
    }
    return bars;
}

} // namespace tarvelo::lab
