// The rules near a given one that come closest to a fair game: its
// differences and reserve kept, every pile size in a range and every pair of
// gains the lab offers tried, each by its exact odds.
#pragma once

#include "core/game_rule.h"
#include "lab/rule_odds.h"

#include <cstddef>
#include <vector>

namespace tarvelo::lab {

struct RuleSearch {
    GameRule around;
    int smallestPile = 1;
    int largestPile = kLargestRulePile;
};

struct RankedRule {
    GameRule rule;
    BigFraction player1Wins;
    BigFraction player2Wins;
    bool exactlyFair = false;
    // How far the first player's chance lies from the second's, from 0 to 1.
    double gap = 0;
};

// At most `count` rules, exactly fair ones first, then by the gap, then by
// how near their pile is to the one searched around. Throws
// std::invalid_argument for a range outside 1..kLargestRulePile or a rule
// outside WithinOfferedRules.
[[nodiscard]] std::vector<RankedRule> FairestRules(const RuleSearch& search, std::size_t count);

} // namespace tarvelo::lab
