// The exact odds of a match under any rule the lab offers (core/game_rule.h),
// computed as for the game's own (lab/match_odds.h), over every state a match
// can pass through: who wins, whether it ends level, how long it lasts and
// how often the reserve is handed out. Its figures outgrow 64 bits, so they
// are kept as whole numbers of any size.
#pragma once

#include "core/game_rule.h"
#include "core/rules.h"
#include "lab/big_natural.h"

#include <string>
#include <vector>

namespace tarvelo::lab {

// A probability as a fraction over the odds' common denominator, a power of
// the denominator of one throw's chance (a divisor of 36), so that lowest
// terms need only the factors 2 and 3 taken out.
struct BigFraction {
    BigNatural numerator;
    BigNatural denominator{1};

    [[nodiscard]] BigFraction Reduced() const;
    [[nodiscard]] double Value() const;
    // "numerator/denominator" in lowest terms.
    [[nodiscard]] std::string Text() const;
    friend bool operator==(const BigFraction&, const BigFraction&) = default;
};

struct RuleThrowsOdds {
    int throws = 0;
    BigFraction probability;
};

struct RuleOdds {
    BigFraction player1Wins;
    BigFraction player2Wins;
    BigFraction draws; // both players with as many chips at the end
    BigFraction reserveHandedOut;
    // Either player ends the match holding more chips than a grid of the
    // game's has slots.
    BigFraction overGrid;
    // Every number of throws a match can last, shortest first, each with its
    // probability (zero ones included).
    std::vector<RuleThrowsOdds> throwsDistribution;
    BigFraction expectedThrows;

    // Both players win as often: the chances are over one denominator, so
    // this compares them exactly.
    [[nodiscard]] bool ExactlyFair() const { return player1Wins.numerator == player2Wins.numerator; }
};

// Throws std::invalid_argument for a rule outside WithinOfferedRules or a
// negative grid.
[[nodiscard]] RuleOdds AnalyseRule(const GameRule& rule, int gridSlots = kGridSlots);

} // namespace tarvelo::lab
