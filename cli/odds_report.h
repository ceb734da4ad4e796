// The answers to "is the game fair?" as the command line prints them: in
// Portuguese with the user's decimal separator, or as one JSON object.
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
    double player1Exact = 0; // the first player's chance from the analysis
};

[[nodiscard]] std::string AnalysisText(const lab::MatchOdds& odds, std::string_view decimalSeparator);
[[nodiscard]] std::string AnalysisJson(const lab::MatchOdds& odds);

// The 95% Wilson interval of the first player's wins.
[[nodiscard]] lab::Interval Player1Interval(const SimulationReport& report);

[[nodiscard]] std::string SimulationText(const SimulationReport& report, std::string_view decimalSeparator);
// The frequencies are written as the results window writes them, so they
// too carry the user's decimal separator.
[[nodiscard]] std::string SimulationJson(const SimulationReport& report, std::string_view decimalSeparator);

} // namespace tarvelo::cli
