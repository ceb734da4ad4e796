// The answers to "is the game fair?" as the command line prints them: in
// Portuguese with the user's decimal separator, or as one JSON object that
// reads the same under any settings: numbers with a point, every exact
// probability also as its fraction.
#pragma once

#include "lab/confidence_interval.h"
#include "lab/match_odds.h"
#include "lab/simulation.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvelo::cli {

struct SimulationReport {
    std::uint64_t seed = 0;
    lab::SimulationTally tally;   // tally.matches must not be 0
    lab::Fraction player1Exact; // the first player's chance from the analysis
};

[[nodiscard]] std::string AnalysisText(const lab::MatchOdds& odds, std::string_view decimalSeparator);
[[nodiscard]] std::string AnalysisJson(const lab::MatchOdds& odds);

// The 95% Wilson interval of the first player's wins.
[[nodiscard]] lab::Interval Player1Interval(const SimulationReport& report);

[[nodiscard]] std::string SimulationText(const SimulationReport& report, std::string_view decimalSeparator);
// Frequencies are shares of the matches (0.465), numbers like every other.
[[nodiscard]] std::string SimulationJson(const SimulationReport& report);

} // namespace tarvelo::cli
