// The exact odds of one match, computed over every state a match can pass
// through rather than sampled: who wins, how long it lasts, how often the
// reserve is handed out and how often a grid overflows.
#pragma once

#include "core/rules.h"

#include <cstdint>
#include <vector>

namespace tarvelo::lab {

// A probability as a fraction. The odds below keep every figure over one
// common denominator, so that they add up exactly; Reduced() gives lowest
// terms for showing.
struct Fraction {
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;

    [[nodiscard]] Fraction Reduced() const;
    [[nodiscard]] double Value() const;
    friend bool operator==(const Fraction&, const Fraction&) = default;
};

// The shape of the match analysed. The game's own numbers are the defaults;
// smaller piles and grids let a test check the analysis against brute force.
struct MatchShape {
    int pileChips = kPileChips;
    int gridSlots = kGridSlots;
};

struct ThrowsOdds {
    int throws = 0;
    Fraction probability;
};

struct MatchOdds {
    Fraction player1Wins;
    Fraction player2Wins;
    // Equal chip counts at the end. Never with the game's own pile: 30 chips
    // split between an odd count and an even one, 31 into an even and an odd.
    Fraction draws;
    Fraction reserveHandedOut;
    // Either player ends the match holding more chips than its grid has
    // slots: the chips past the last slot are counted but never shown.
    Fraction overGrid;
    // Every number of throws a match can last, shortest first, each with its
    // probability (zero ones included).
    std::vector<ThrowsOdds> throwsDistribution;
    Fraction expectedThrows;
};

// Every probability is a count of equally weighted throw outcomes over
// 3^pileChips (a throw goes to the first player with 2/3, to the second with
// 1/3, and no match lasts more than pileChips throws). The longest pile whose
// figures still fit in 64-bit integers is checked at compile time.
inline constexpr int kLongestAnalysedPile = 30;

// Throws std::invalid_argument for a pile outside 1..kLongestAnalysedPile or
// a negative grid.
[[nodiscard]] MatchOdds AnalyseMatch(const MatchShape& shape = {});

} // namespace tarvelo::lab
