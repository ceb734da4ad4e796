// The exact odds of other rules: small piles worked by hand, every rule of
// small piles against a walk through every throw by the rule the simulation
// plays, the game's own rule unchanged, and the largest rule the lab offers
// adding up.
#include "lab/rule_odds.h"

#include "core/counted_match.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tarvelo::lab {
namespace {

GameRule Rule(int pile, DifferenceSet differences, int firstGain, int secondGain, bool reserve)
{
    return {.pileChips = pile, .firstPlayerDifferences = differences, .firstGain = firstGain,
            .secondGain = secondGain, .reserve = reserve};
}

constexpr DifferenceSet kGameDifferences = DifferencesUpTo(kFirstPlayerMaxDifference);
constexpr DifferenceSet kThreeToFive = kAllDifferences & ~kGameDifferences;
// 6 + 10 + 2 of the 36 pairs: a throw is a coin toss.
constexpr DifferenceSet kZeroOneFive = 0b100011;

struct HandWorked {
    const char* name;
    GameRule rule;
    std::string player1;
    std::string player2;
    std::string draws;
    std::string reserve;
    std::string expectedThrows;
    std::vector<std::string> throws; // from the shortest match on
};

// F: a throw for the first player, S: for the second.
// The game's rule, a throw F with 2/3, S with 1/3:
//   1 chip:  F 1-0 (2/3); S takes the chip and the reserve, 0-2 (1/3).
//   2 chips: S 0-2 in one throw (1/3); FF 2-0 (4/9); FS 1-2 with the reserve (2/9).
//   3 chips: FFF 3-0 (8/27); FFS 2-2 with the reserve (4/27); FS 1-2 (6/27);
//            SF 1-2 (6/27); SS 0-4 with the reserve (3/27).
// Differences 3 to 5 (F with 1/3), the first gaining 2 and the second 1,
// mirror the 3 chips above: FF 4-0 with the reserve (3/27); FS 2-1 (6/27);
// SF 2-1 (6/27); SSF 2-2 with the reserve (4/27); SSS 0-3 (8/27).
// Only difference 0 (F with 1/6), one chip each, no reserve, 1 chip:
//   F 1-0 (1/6), S 0-1 (5/6).
// Differences 0 to 2, one chip each, no reserve, 2 chips:
//   FF 2-0 (4/9), FS and SF 1-1 (4/9), SS 0-2 (1/9).
// No difference for the first, the second gaining 3, 2 chips and the
// reserve: S takes all three at once.
const HandWorked kHandWorked[] = {
    {"game_rule_1", Rule(1, kGameDifferences, 1, 2, true), "2/3", "1/3", "0/1", "1/3", "1/1", {"1/1"}},
    {"game_rule_2", Rule(2, kGameDifferences, 1, 2, true), "4/9", "5/9", "0/1", "2/9", "5/3", {"1/3", "2/3"}},
    {"game_rule_3", Rule(3, kGameDifferences, 1, 2, true), "8/27", "5/9", "4/27", "7/27", "22/9", {"5/9", "4/9"}},
    {"mirrored_3", Rule(3, kThreeToFive, 2, 1, true), "5/9", "8/27", "4/27", "7/27", "22/9", {"5/9", "4/9"}},
    {"doubles_only_1", Rule(1, 0b1, 1, 1, false), "1/6", "5/6", "0/1", "0/1", "1/1", {"1/1"}},
    {"one_each_2", Rule(2, kGameDifferences, 1, 1, false), "4/9", "1/9", "4/9", "0/1", "2/1", {"1/1"}},
    {"first_never_2", Rule(2, 0, 1, 3, true), "0/1", "1/1", "0/1", "1/1", "1/1", {"1/1", "0/1"}},
};

class HandWorkedRule : public ::testing::TestWithParam<HandWorked> {};

TEST_P(HandWorkedRule, GivesTheFractionsWorkedByHand)
{
    const HandWorked& row = GetParam();
    const RuleOdds odds = AnalyseRule(row.rule);
    EXPECT_EQ(odds.player1Wins.Text(), row.player1);
    EXPECT_EQ(odds.player2Wins.Text(), row.player2);
    EXPECT_EQ(odds.draws.Text(), row.draws);
    EXPECT_EQ(odds.reserveHandedOut.Text(), row.reserve);
    EXPECT_EQ(odds.expectedThrows.Text(), row.expectedThrows);
    std::vector<std::string> throws;
    for (const RuleThrowsOdds& entry : odds.throwsDistribution)
        throws.push_back(entry.probability.Text());
    EXPECT_EQ(throws, row.throws);
}

INSTANTIATE_TEST_SUITE_P(SmallPiles, HandWorkedRule, ::testing::ValuesIn(kHandWorked),
                         [](const auto& info) { return std::string(info.param.name); });

// Every sequence of throws, each weighted by its pairs of faces out of 36,
// played by the rule the simulation throws (GameRule::GainAt through
// CountMatchOut's cursor), counted over 36^longest.
class ThrowWalk {
public:
    explicit ThrowWalk(const GameRule& rule) : rule_(rule)
    {
        for (int die1 = 1; die1 <= kDieFaces; ++die1)
            for (int die2 = 1; die2 <= kDieFaces; ++die2)
                firstPairs_ += rule.FirstPlayerTakes(die1 > die2 ? die1 - die2 : die2 - die1);
    }

    void Walk(int cursor, int first, int second, int throws, std::uint64_t weight)
    {
        for (const bool firstTakes : {true, false}) {
            const int pairs = firstTakes ? firstPairs_ : 36 - firstPairs_;
            if (pairs == 0)
                continue;
            // Any difference of the kind stands for all of them.
            const throw_rule::Gain gain = rule_.GainAt(firstTakes ? Of(true) : Of(false), cursor);
            const int next = throw_rule::CursorAfter(cursor, gain);
            const std::uint64_t reached = weight * static_cast<std::uint64_t>(pairs);
            if (throw_rule::PileEmptyAt(next))
                Ended(first + gain.first, second + gain.second, throws + 1, throw_rule::ReserveGoneAt(next), reached);
            else
                Walk(next, first + gain.first, second + gain.second, throws + 1, reached);
        }
    }

    std::uint64_t player1 = 0;
    std::uint64_t draws = 0;
    std::uint64_t reserve = 0;
    std::uint64_t throwsSum = 0;
    std::uint64_t whole = 0;

private:
    [[nodiscard]] int Of(bool firstTakes) const
    {
        for (int difference = 0; difference <= kLargestDifference; ++difference)
            if (rule_.FirstPlayerTakes(difference) == firstTakes)
                return difference;
        return 0;
    }

    void Ended(int first, int second, int throws, bool reserveGone, std::uint64_t reached)
    {
        // Scaled up to the longest match, so every ending counts over 36^longest.
        std::uint64_t weight = reached;
        for (int more = throws; more < Longest(); ++more)
            weight *= 36;
        player1 += first > second ? weight : 0;
        draws += first == second ? weight : 0;
        reserve += reserveGone ? weight : 0;
        throwsSum += static_cast<std::uint64_t>(throws) * weight;
        whole += weight;
    }

    [[nodiscard]] int Longest() const
    {
        const int least = std::min(rule_.firstGain, rule_.secondGain);
        return (rule_.pileChips + least - 1) / least;
    }

    GameRule rule_;
    int firstPairs_ = 0;
};

BigFraction Over(std::uint64_t count, std::uint64_t whole)
{
    return BigFraction{BigNatural(count), BigNatural(whole)}.Reduced();
}

TEST(RuleOdds, AgreeWithEveryThrowOfSmallPilesPlayedByTheSimulationsRule)
{
    for (int pile = 1; pile <= 7; ++pile) {
        for (const DifferenceSet differences : {kGameDifferences, kThreeToFive, kZeroOneFive, DifferenceSet{0b1}}) {
            for (const auto& [firstGain, secondGain] : {std::pair{1, 2}, {1, 1}, {3, 1}, {2, 5}}) {
                for (const bool reserve : {true, false}) {
                    const GameRule rule = Rule(pile, differences, firstGain, secondGain, reserve);
                    SCOPED_TRACE(::testing::Message() << "pile " << pile << ", differences " << int{differences}
                                                      << ", gains " << firstGain << "," << secondGain
                                                      << (reserve ? ", reserve" : ""));
                    ThrowWalk walk(rule);
                    walk.Walk(pile, 0, 0, 0, 1);
                    const RuleOdds odds = AnalyseRule(rule);
                    EXPECT_EQ(odds.player1Wins.Reduced(), Over(walk.player1, walk.whole));
                    EXPECT_EQ(odds.draws.Reduced(), Over(walk.draws, walk.whole));
                    EXPECT_EQ(odds.reserveHandedOut.Reduced(), Over(walk.reserve, walk.whole));
                    EXPECT_EQ(odds.expectedThrows.Reduced(), Over(walk.throwsSum, walk.whole));
                }
            }
        }
    }
}

TEST(RuleOdds, TheGamesOwnRuleKeepsItsFigures)
{
    const RuleOdds odds = AnalyseRule(kGameRule);
    EXPECT_EQ(odds.player1Wins.Text(), "15084617728/31381059609");
    EXPECT_EQ(odds.player2Wins.Text(), "16296441881/31381059609");
    EXPECT_EQ(odds.draws.Text(), "0/1");
    EXPECT_EQ(odds.expectedThrows.Text(), "1557051686465783/68630377364883");
    EXPECT_EQ(odds.reserveHandedOut.Text(), "51472783023662/205891132094649");
    EXPECT_EQ(odds.overGrid.Text(), "589483571/68630377364883");
    EXPECT_FALSE(odds.ExactlyFair());
}

// Swapping the players' differences and gains swaps their chances: a check
// that needs no hand and reaches the largest piles.
TEST(RuleOdds, MirroredRulesSwapThePlayersAndTheLargestAddsUp)
{
    for (const GameRule& rule : {kGameRule, Rule(kLargestRulePile, kGameDifferences, 1, 1, false),
                                 Rule(47, 0b101001, 4, 3, true), Rule(kLargestRulePile, kZeroOneFive, 1, 5, true)}) {
        SCOPED_TRACE(::testing::Message() << "pile " << rule.pileChips);
        const RuleOdds odds = AnalyseRule(rule);
        const RuleOdds mirrored = AnalyseRule(Rule(rule.pileChips,
                                                   static_cast<DifferenceSet>(kAllDifferences & ~rule.firstPlayerDifferences),
                                                   rule.secondGain, rule.firstGain, rule.reserve));
        EXPECT_EQ(mirrored.player1Wins, odds.player2Wins);
        EXPECT_EQ(mirrored.player2Wins, odds.player1Wins);
        EXPECT_EQ(mirrored.draws, odds.draws);
        EXPECT_EQ(odds.player1Wins.numerator + odds.player2Wins.numerator + odds.draws.numerator,
                  odds.player1Wins.denominator);
        BigNatural total;
        for (const RuleThrowsOdds& entry : odds.throwsDistribution)
            total += entry.probability.numerator;
        EXPECT_EQ(total, odds.player1Wins.denominator);
    }
}

TEST(RuleOdds, ACoinTossWithEqualGainsIsExactlyFairAndOthersAreNot)
{
    // A pile of 1 is one throw, fair with any gains; from 2 on, one chip
    // against two is not.
    for (int pile = 2; pile <= kLargestRulePile; pile += 7) {
        for (const bool reserve : {true, false}) {
            EXPECT_TRUE(AnalyseRule(Rule(pile, kZeroOneFive, 2, 2, reserve)).ExactlyFair()) << pile;
            EXPECT_FALSE(AnalyseRule(Rule(pile, kZeroOneFive, 1, 2, reserve)).ExactlyFair()) << pile;
        }
    }
}

TEST(RuleOdds, RefusesRulesTheLabDoesNotOffer)
{
    for (const GameRule& rule : {Rule(0, kGameDifferences, 1, 2, true), Rule(kLargestRulePile + 1, kGameDifferences, 1, 2, true),
                                 Rule(30, kGameDifferences, 0, 2, true), Rule(30, kGameDifferences, 1, kLargestRuleGain + 1, true),
                                 Rule(30, 0b1000000, 1, 2, true)})
        EXPECT_THROW((void)AnalyseRule(rule), std::invalid_argument);
}

TEST(BigNatural, WritesAndComparesNumbersPast64Bits)
{
    BigNatural power(1);
    for (int i = 0; i < 30; ++i)
        power *= 1000;
    EXPECT_EQ(power.ToString(), "1" + std::string(90, '0'));
    EXPECT_FALSE(power.ToInt64().has_value());
    BigNatural less = power;
    EXPECT_EQ(less.DivideBy(7), power.Modulo(7));
    EXPECT_LT(less, power);
    EXPECT_EQ(less * 7 + BigNatural(power.Modulo(7)), power);
    EXPECT_DOUBLE_EQ(power.ToDouble(), 1e90);
    BigNatural sum(UINT64_MAX);
    sum.AddProduct(power, UINT32_MAX);
    EXPECT_EQ(sum, BigNatural(UINT64_MAX) + power * UINT32_MAX);
    BigNatural small(5);
    EXPECT_EQ(small.AddProduct(BigNatural(UINT64_MAX), UINT32_MAX), BigNatural(5) + BigNatural(UINT64_MAX) * UINT32_MAX);
    EXPECT_EQ(BigNatural(0).ToString(), "0");
    EXPECT_EQ(BigNatural(UINT64_MAX).ToString(), "18446744073709551615");
}

} // namespace
} // namespace tarvelo::lab
