// The rule the lab's section "E se mudássemos as regras?" looks at: its
// fields as typed, the differences and the reserve chosen, and what has been
// found for it (its exact odds, a simulation, the fairest rules near it).
// The game's windows never see it: they always play the game's own rule.
#pragma once

#include "core/game_rule.h"
#include "lab/fairest_rules.h"
#include "lab/rule_odds.h"
#include "lab/rule_simulation.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tarvelo::ui {

// The piles the lab offers, a pile small enough to play in a lesson up to
// twice the game's.
inline constexpr int kSmallestLabPile = 10;
// A rule's simulation in the lab: enough matches for its interval to tell
// most rules from a fair one, few enough to run at once on any machine.
inline constexpr std::uint64_t kRuleSimulatedMatches = 10'000;

struct RuleFields {
    std::string pile = "30";
    std::string firstGain = "1";
    std::string secondGain = "2";
};

struct RuleRun {
    std::uint64_t seed = 0;
    lab::RuleTally tally;
};

struct RuleChoice {
    RuleFields fields;
    DifferenceSet differences = kGameRule.firstPlayerDifferences;
    bool reserve = kGameRule.reserve;
    // What the fields hold: a rule, or the sentence that says what is wrong.
    std::variant<GameRule, std::string> read = kGameRule;
    // Of the rule read; both dropped as it changes.
    std::optional<lab::RuleOdds> odds;
    std::optional<RuleRun> run;
    // The fairest rules around the rule read, once asked for.
    std::vector<lab::RankedRule> fairest;
};

// A choice of the game's rule, its odds worked out.
[[nodiscard]] RuleChoice GameRuleChoice();

// A press on one of the section's buttons, with the lab's seed as typed;
// whether it was one of them.
bool PressRuleButton(RuleChoice& choice, std::string_view button, std::string_view seed);
// An edit of one of the section's fields; whether it was one of them.
bool EditRuleField(RuleChoice& choice, std::string_view field, std::string_view text);

} // namespace tarvelo::ui
