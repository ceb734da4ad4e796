#include "lab/match_odds.h"

#include "lab/rule_odds.h"

#include <limits>
#include <numeric>
#include <stdexcept>

namespace tarvelo::lab {
namespace {

// The chance of each kind of throw, from the rule itself: the pairs of faces
// that give the first player the throw, out of all pairs, in lowest terms.
constexpr int CountFirstPlayerPairs()
{
    int pairs = 0;
    for (int die1 = 1; die1 <= kDieFaces; ++die1)
        for (int die2 = 1; die2 <= kDieFaces; ++die2)
            pairs += (die1 > die2 ? die1 - die2 : die2 - die1) <= kFirstPlayerMaxDifference;
    return pairs;
}
constexpr int kAllPairs = kDieFaces * kDieFaces;
constexpr int kFirstPairs = CountFirstPlayerPairs();
constexpr int kCommonFactor = std::gcd(kFirstPairs, kAllPairs);
constexpr std::int64_t kThrowDenominator = kAllPairs / kCommonFactor;
constexpr std::int64_t kFirstWeight = kFirstPairs / kCommonFactor;
constexpr std::int64_t kSecondWeight = (kAllPairs - kFirstPairs) / kCommonFactor;
static_assert(kThrowDenominator == 3 && kFirstWeight == 2 && kSecondWeight == 1,
              "a throw goes to the first player with 2/3 and to the second with 1/3");

constexpr std::int64_t Power(std::int64_t base, int exponent)
{
    std::int64_t result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= base;
    return result;
}

// The largest figure is the sum behind the expected throws: at most
// kLongestAnalysedPile throws times the common denominator. Every other
// figure is a share of the denominator itself.
static_assert(Power(kThrowDenominator, kLongestAnalysedPile) <=
                  std::numeric_limits<std::int64_t>::max() / kLongestAnalysedPile,
              "the odds of the longest pile must fit in 64-bit integers");
static_assert(kPileChips <= kLongestAnalysedPile);

// The game's figures fit 64 bits (checked above), so this never throws.
Fraction Narrowed(const BigFraction& fraction)
{
    return {fraction.numerator.ToInt64().value(), fraction.denominator.ToInt64().value()};
}

} // namespace

Fraction Fraction::Reduced() const
{
    const std::int64_t divisor = std::gcd(numerator, denominator);
    if (divisor == 0)
        return *this;
    return {numerator / divisor, denominator / divisor};
}

double Fraction::Value() const
{
    return static_cast<double>(numerator) / static_cast<double>(denominator);
}

MatchOdds AnalyseMatch(const MatchShape& shape)
{
    const int pile = shape.pileChips;
    if (pile < 1 || pile > kLongestAnalysedPile || shape.gridSlots < 0)
        throw std::invalid_argument("AnalyseMatch: pile or grid out of range");

    // The game's rule on this pile, worked out as any other rule is; its
    // common denominator is 3^pile.
    GameRule rule;
    rule.pileChips = pile;
    const RuleOdds odds = AnalyseRule(rule, shape.gridSlots);
    MatchOdds narrowed{
        .player1Wins = Narrowed(odds.player1Wins),
        .player2Wins = Narrowed(odds.player2Wins),
        .draws = Narrowed(odds.draws),
        .reserveHandedOut = Narrowed(odds.reserveHandedOut),
        .overGrid = Narrowed(odds.overGrid),
        .throwsDistribution = {},
        .expectedThrows = Narrowed(odds.expectedThrows),
    };
    for (const RuleThrowsOdds& entry : odds.throwsDistribution)
        narrowed.throwsDistribution.push_back({entry.throws, Narrowed(entry.probability)});
    return narrowed;
}

} // namespace tarvelo::lab
