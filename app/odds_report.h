// The answers to "is the game fair?" as the command line prints them: in
// Portuguese with the user's decimal separator, or as one JSON object.
#pragma once

#include "core/confidence_interval.h"
#include "core/match_odds.h"
#include "core/simulation.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvelo::app {

struct SimulationReport {
    std::uint64_t seed = 0;
    SimulationTally tally;   // tally.matches must not be 0
    double player1Exact = 0; // the first player's chance from the analysis
};

[[nodiscard]] std::string AnalysisText(const MatchOdds& odds, std::string_view decimalSeparator);
[[nodiscard]] std::string AnalysisJson(const MatchOdds& odds);

// The 95% Wilson interval of the first player's wins.
[[nodiscard]] Interval Player1Interval(const SimulationReport& report);

[[nodiscard]] std::string SimulationText(const SimulationReport& report, std::string_view decimalSeparator);
// The frequencies are written as the results window writes them, so they
// too carry the user's decimal separator.
[[nodiscard]] std::string SimulationJson(const SimulationReport& report, std::string_view decimalSeparator);

} // namespace tarvelo::app
