// The answers for another rule than the game's, as the command line prints
// them: the exact odds, a simulation beside them and the fairest rules near
// one, in Portuguese with the user's decimal separator or as one JSON
// object with the same keys as the game's own reports, the rule and the
// level matches besides.
#pragma once

#include "core/game_rule.h"
#include "lab/fairest_rules.h"
#include "lab/rule_odds.h"
#include "lab/rule_simulation.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelo::cli {

[[nodiscard]] std::string RuleAnalysisText(const GameRule& rule, const lab::RuleOdds& odds,
                                           std::string_view decimalSeparator);
[[nodiscard]] std::string RuleAnalysisJson(const GameRule& rule, const lab::RuleOdds& odds);

struct RuleSimulationReport {
    GameRule rule;
    std::uint64_t seed = 0;
    lab::RuleTally tally; // tally.matches must not be 0
    lab::BigFraction player1Exact;
};

[[nodiscard]] std::string RuleSimulationText(const RuleSimulationReport& report, std::string_view decimalSeparator);
[[nodiscard]] std::string RuleSimulationJson(const RuleSimulationReport& report);

[[nodiscard]] std::string FairRulesText(const lab::RuleSearch& search, const std::vector<lab::RankedRule>& ranked,
                                        std::string_view decimalSeparator);
[[nodiscard]] std::string FairRulesJson(const lab::RuleSearch& search, const std::vector<lab::RankedRule>& ranked);

} // namespace tarvelo::cli
