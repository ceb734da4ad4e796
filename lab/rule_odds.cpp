#include "lab/rule_odds.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace tarvelo::lab {
namespace {

// One throw's chance for each player, from the rule itself: the pairs of
// faces that give the first player the throw, out of all pairs, in lowest
// terms.
struct ThrowChance {
    std::uint32_t denominator = 1;
    std::uint32_t firstWeight = 0;
    std::uint32_t secondWeight = 0;
};

ThrowChance ChanceOf(const GameRule& rule)
{
    int firstPairs = 0;
    for (int die1 = 1; die1 <= kDieFaces; ++die1)
        for (int die2 = 1; die2 <= kDieFaces; ++die2)
            firstPairs += rule.FirstPlayerTakes(die1 > die2 ? die1 - die2 : die2 - die1);
    constexpr int kAllPairs = kDieFaces * kDieFaces;
    const int common = std::gcd(firstPairs, kAllPairs);
    return {static_cast<std::uint32_t>(kAllPairs / common), static_cast<std::uint32_t>(firstPairs / common),
            static_cast<std::uint32_t>((kAllPairs - firstPairs) / common)};
}

BigNatural Power(std::uint32_t base, int exponent)
{
    BigNatural result(1);
    for (int i = 0; i < exponent; ++i)
        result *= base;
    return result;
}

// A finished match as the rule leaves it.
struct Ending {
    int player1Chips = 0;
    int player2Chips = 0;
    int throws = 0;
    bool reserve = false;
};

class Tally {
public:
    Tally(int gridSlots, int shortest, int longest, BigNatural denominator)
        : gridSlots_(gridSlots), shortest_(shortest), denominator_(std::move(denominator)),
          throws_(static_cast<std::size_t>(longest + 1))
    {
    }

    // An ending reached with the chance share × factor.
    void Add(const Ending& ending, const BigNatural& share, std::uint32_t factor)
    {
        if (ending.player1Chips > ending.player2Chips)
            player1_.AddProduct(share, factor);
        else if (ending.player1Chips < ending.player2Chips)
            player2_.AddProduct(share, factor);
        else
            draws_.AddProduct(share, factor);
        if (ending.reserve)
            reserve_.AddProduct(share, factor);
        if (ending.player1Chips > gridSlots_ || ending.player2Chips > gridSlots_)
            overGrid_.AddProduct(share, factor);
        throws_[static_cast<std::size_t>(ending.throws)].AddProduct(share, factor);
    }

    [[nodiscard]] RuleOdds Odds() const
    {
        RuleOdds odds{
            .player1Wins = Over(player1_),
            .player2Wins = Over(player2_),
            .draws = Over(draws_),
            .reserveHandedOut = Over(reserve_),
            .overGrid = Over(overGrid_),
            .throwsDistribution = {},
            .expectedThrows = {},
        };
        BigNatural throwsSum;
        for (int throws = shortest_; throws < static_cast<int>(throws_.size()); ++throws) {
            const BigNatural& count = throws_[static_cast<std::size_t>(throws)];
            odds.throwsDistribution.push_back({throws, Over(count)});
            throwsSum.AddProduct(count, static_cast<std::uint32_t>(throws));
        }
        odds.expectedThrows = Over(throwsSum);
        return odds;
    }

private:
    [[nodiscard]] BigFraction Over(const BigNatural& numerator) const { return {numerator, denominator_}; }

    int gridSlots_;
    int shortest_;
    BigNatural denominator_;
    BigNatural player1_;
    BigNatural player2_;
    BigNatural draws_;
    BigNatural reserve_;
    BigNatural overGrid_;
    std::vector<BigNatural> throws_; // by number of throws
};

int CeilingOf(int dividend, int divisor)
{
    return (dividend + divisor - 1) / divisor;
}

} // namespace

BigFraction BigFraction::Reduced() const
{
    if (numerator.IsZero())
        return {BigNatural(0), BigNatural(1)};
    BigFraction reduced = *this;
    for (const std::uint32_t prime : {2u, 3u}) {
        while (reduced.numerator.Modulo(prime) == 0 && reduced.denominator.Modulo(prime) == 0) {
            reduced.numerator.DivideBy(prime);
            reduced.denominator.DivideBy(prime);
        }
    }
    return reduced;
}

double BigFraction::Value() const
{
    return numerator.ToDouble() / denominator.ToDouble();
}

std::string BigFraction::Text() const
{
    const BigFraction reduced = Reduced();
    return reduced.numerator.ToString() + "/" + reduced.denominator.ToString();
}

RuleOdds AnalyseRule(const GameRule& rule, int gridSlots)
{
    if (!WithinOfferedRules(rule) || gridSlots < 0)
        throw std::invalid_argument("AnalyseRule: rule or grid out of range");

    // A match in progress is known by how many throws each player has won;
    // how it got there does not matter, and until its last throw every gain
    // is whole. Each state holds the chance of passing through it, over
    // d^longest, d the denominator of one throw's chance: a match lasts at
    // most `longest` throws, and a state reached after t throws holds a
    // multiple of d^(longest - t); a match still going after t throws has
    // t < longest, so every division below is exact.
    const int pile = rule.pileChips;
    const int longest = CeilingOf(pile, std::min(rule.firstGain, rule.secondGain));
    const int shortest = CeilingOf(pile, std::max(rule.firstGain, rule.secondGain));
    const ThrowChance chance = ChanceOf(rule);
    const auto states = static_cast<std::size_t>(longest + 1);
    std::vector<std::vector<BigNatural>> reach(states, std::vector<BigNatural>(states));
    reach[0][0] = Power(chance.denominator, longest);
    Tally tally(gridSlots, shortest, longest, reach[0][0]);

    for (int throws = 0; throws < longest; ++throws) {
        for (int firstThrows = 0; firstThrows <= throws; ++firstThrows) {
            const int secondThrows = throws - firstThrows;
            // Each state is left once, so its chance is divided in place.
            BigNatural& share = reach[firstThrows][secondThrows];
            const int player1Chips = firstThrows * rule.firstGain;
            const int player2Chips = secondThrows * rule.secondGain;
            const int left = pile - player1Chips - player2Chips;
            if (share.IsZero() || left <= 0)
                continue;
            share.DivideBy(chance.denominator);
            // A throw that asks for more than is left takes what is left and,
            // when it is in play, the reserve with it.
            const int most = left + (rule.reserve ? 1 : 0);

            if (chance.firstWeight != 0) {
                if (rule.firstGain < left)
                    reach[firstThrows + 1][secondThrows].AddProduct(share, chance.firstWeight);
                else
                    tally.Add({player1Chips + std::min(rule.firstGain, most), player2Chips, throws + 1,
                               rule.reserve && rule.firstGain > left},
                              share, chance.firstWeight);
            }
            if (chance.secondWeight != 0) {
                if (rule.secondGain < left)
                    reach[firstThrows][secondThrows + 1].AddProduct(share, chance.secondWeight);
                else
                    tally.Add({player1Chips, player2Chips + std::min(rule.secondGain, most), throws + 1,
                               rule.reserve && rule.secondGain > left},
                              share, chance.secondWeight);
            }
        }
    }
    return tally.Odds();
}

} // namespace tarvelo::lab
