// What a tally of matches says about fairness: the first player's share,
// how far the true chance may lie from it, and whether a fair game (50 %)
// could have given it. For the class's own matches as for a simulation.
#pragma once

#include "lab/confidence_interval.h"

#include <cstdint>

namespace tarvelo::lab {

inline constexpr double kFairChance = 0.5;

struct TallyVerdict {
    std::uint64_t matches = 0;
    std::uint64_t player1Wins = 0;
    double frequency = 0;  // the first player's share of the wins
    Interval interval;     // 95 % Wilson interval of the first player's chance
    bool fairInside = false; // 50 % lies inside the interval
};

// matches must not be 0, nor fewer than player1Wins.
[[nodiscard]] TallyVerdict JudgeTally(std::uint64_t player1Wins, std::uint64_t matches);

// About how many matches a two-sided test at 95 % needs to tell a game whose
// first player wins with `chance` from a fair one, eight times in ten.
// chance must not be 0.5.
[[nodiscard]] std::uint64_t MatchesToTellFromFair(double chance);

} // namespace tarvelo::lab
