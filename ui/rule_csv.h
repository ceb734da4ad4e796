// Another rule's numbers as CSV, laid out as the game's (ui/lab_csv.h): a
// summary with the rule and every exact chance also as its fraction, then
// the throws per match, exact and, after a simulation, simulated.
#pragma once

#include "core/game_rule.h"
#include "lab/rule_odds.h"
#include "lab/rule_simulation.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvelo::ui {

[[nodiscard]] std::string RuleAnalysisCsv(const GameRule& rule, const lab::RuleOdds& odds,
                                          std::string_view decimalSeparator);

// tally.matches must not be 0.
[[nodiscard]] std::string RuleSimulationCsv(const GameRule& rule, const lab::RuleOdds& odds, std::uint64_t seed,
                                            const lab::RuleTally& tally, std::string_view decimalSeparator);

} // namespace tarvelo::ui
