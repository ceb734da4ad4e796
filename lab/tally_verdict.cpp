#include "lab/tally_verdict.h"

#include <cmath>
#include <stdexcept>

namespace tarvelo::lab {
namespace {

// The normal quantile at 80 %: a test that finds a real difference eight
// times in ten, the power studies are usually planned for.
constexpr double kZ80 = 0.8416212335729143;

} // namespace

TallyVerdict JudgeTally(std::uint64_t player1Wins, std::uint64_t matches)
{
    if (matches == 0 || player1Wins > matches)
        throw std::invalid_argument("JudgeTally: needs a match at least, and no more wins than matches");
    const Interval interval = WilsonInterval95(player1Wins, matches);
    return {
        .matches = matches,
        .player1Wins = player1Wins,
        .frequency = static_cast<double>(player1Wins) / static_cast<double>(matches),
        .interval = interval,
        .fairInside = interval.Contains(kFairChance),
    };
}

std::uint64_t MatchesToTellFromFair(double chance)
{
    if (chance == kFairChance || !(chance > 0 && chance < 1))
        throw std::invalid_argument("MatchesToTellFromFair: the chance must lie in 0..1 and not be 0.5");
    // n = ((z₉₅·√(p₀q₀) + z₈₀·√(pq)) / (p − p₀))², the one-sample test of a
    // proportion against p₀ = 1/2.
    const double spread = kZ95 * std::sqrt(kFairChance * (1 - kFairChance)) + kZ80 * std::sqrt(chance * (1 - chance));
    const double matches = std::pow(spread / (chance - kFairChance), 2);
    return static_cast<std::uint64_t>(std::ceil(matches));
}

} // namespace tarvelo::lab
