#include "lab/match_odds.h"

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

// A finished match as the throw rule leaves it.
struct Ending {
    int player1Chips = 0;
    int player2Chips = 0;
    int throws = 0;
    bool reserve = false;
};

class Tally {
public:
    Tally(const MatchShape& shape, std::int64_t denominator)
        : shape_(shape), denominator_(denominator), throws_(shape.pileChips + 1, 0)
    {
    }

    void Add(const Ending& ending, std::int64_t weight)
    {
        if (ending.player1Chips > ending.player2Chips)
            player1_ += weight;
        else if (ending.player1Chips < ending.player2Chips)
            player2_ += weight;
        else
            draws_ += weight;
        if (ending.reserve)
            reserve_ += weight;
        if (ending.player1Chips > shape_.gridSlots || ending.player2Chips > shape_.gridSlots)
            overGrid_ += weight;
        throws_[ending.throws] += weight;
    }

    [[nodiscard]] MatchOdds Odds() const
    {
        MatchOdds odds{
            .player1Wins = Over(player1_),
            .player2Wins = Over(player2_),
            .draws = Over(draws_),
            .reserveHandedOut = Over(reserve_),
            .overGrid = Over(overGrid_),
            .throwsDistribution = {},
            .expectedThrows = {},
        };
        // A match takes at least half the pile in throws, rounded up.
        std::int64_t throwsSum = 0;
        for (int throws = (shape_.pileChips + 1) / 2; throws <= shape_.pileChips; ++throws) {
            odds.throwsDistribution.push_back({throws, Over(throws_[throws])});
            throwsSum += throws * throws_[throws];
        }
        odds.expectedThrows = Over(throwsSum);
        return odds;
    }

private:
    [[nodiscard]] Fraction Over(std::int64_t numerator) const { return {numerator, denominator_}; }

    MatchShape shape_;
    std::int64_t denominator_;
    std::int64_t player1_ = 0;
    std::int64_t player2_ = 0;
    std::int64_t draws_ = 0;
    std::int64_t reserve_ = 0;
    std::int64_t overGrid_ = 0;
    std::vector<std::int64_t> throws_; // by number of throws
};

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

    // A match in progress is known by the first player's chips and the
    // second player's throws; how it got there does not matter. Each state
    // holds the chance of passing through it, over 3^pile. Every throw
    // divides by 3, and a state reached after t throws holds a multiple of
    // 3^(pile - t); a match still going after t throws has t < pile, so the
    // division is always exact.
    const std::int64_t denominator = Power(kThrowDenominator, pile);
    std::vector<std::vector<std::int64_t>> reach(pile + 1, std::vector<std::int64_t>(pile + 1, 0));
    reach[0][0] = denominator;
    Tally tally(shape, denominator);

    for (int throws = 0; throws < pile; ++throws) {
        for (int player1Chips = 0; player1Chips <= throws; ++player1Chips) {
            const int player2Throws = throws - player1Chips;
            const std::int64_t chance = reach[player1Chips][player2Throws];
            const int taken = player1Chips + 2 * player2Throws;
            if (chance == 0 || taken >= pile)
                continue;
            const std::int64_t share = chance / kThrowDenominator;

            // The first player takes one chip.
            if (taken + 1 == pile)
                tally.Add({player1Chips + 1, 2 * player2Throws, throws + 1, false}, share * kFirstWeight);
            else
                reach[player1Chips + 1][player2Throws] += share * kFirstWeight;

            // The second player takes two; with one chip left the second is
            // the reserve.
            if (taken + 2 >= pile)
                tally.Add({player1Chips, 2 * player2Throws + 2, throws + 1, taken + 2 > pile},
                          share * kSecondWeight);
            else
                reach[player1Chips][player2Throws + 1] += share * kSecondWeight;
        }
    }
    return tally.Odds();
}

} // namespace tarvelo::lab
