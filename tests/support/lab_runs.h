// The lab's figures as the lab's tests read them: the exact odds, worked
// out once for the whole suite, and a simulation run as the lab runs one.
#pragma once

#include "lab/match_odds.h"
#include "lab/simulation.h"
#include "ui/lab_view.h"

#include <cstdint>

namespace tarvelo::testing {

inline const lab::MatchOdds& Odds()
{
    static const lab::MatchOdds odds = lab::AnalyseMatch();
    return odds;
}

inline ui::SimulationRun Simulated(std::uint64_t matches, std::uint64_t seed)
{
    const auto result = lab::Simulate({.matches = matches, .seed = seed, .threads = 0,
                                       .checkpoints = ui::LabCheckpoints(matches), .cancel = nullptr, .progress = {}});
    return {seed, result.value()};
}

} // namespace tarvelo::testing
