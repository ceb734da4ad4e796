// Simulations of other rules: the game's own rule gives the game's own
// simulation, figure for figure; a seed gives the same figures on any
// number of threads; and other rules' frequencies fall where their exact
// odds say, by the lab's own 95 % interval.
#include "lab/rule_simulation.h"

#include "lab/confidence_interval.h"
#include "lab/fairest_rules.h"
#include "lab/rule_odds.h"
#include "lab/simulation.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <vector>

namespace tarvelo::lab {
namespace {

// Three full blocks and a half one make four blocks, so runs of this length join several blocks
// and end on a short one. With five threads there are more threads than blocks.
constexpr std::uint64_t kSomeBlocks = 3 * kSimulationBlock + kSimulationBlock / 2;

RuleTally Simulated(const GameRule& rule, std::uint64_t matches, std::uint64_t seed, unsigned threads = 0)
{
    const auto tally = SimulateRule({.rule = rule, .matches = matches, .seed = seed, .threads = threads, .cancel = nullptr});
    EXPECT_TRUE(tally.has_value());
    // EXPECT_TRUE records a failure but lets the test go on, so a missing result becomes an empty
    // tally instead of being dereferenced.
    return tally.value_or(RuleTally{});
}

TEST(RuleSimulation, TheGamesRuleGivesTheGamesSimulation)
{
    // The tally is taken by value: the optional that Simulate returns is a temporary, and a
    // reference into it would dangle after this statement.
    const SimulationTally game =
        Simulate({.matches = kSomeBlocks, .seed = 2026, .threads = 0, .checkpoints = {}, .cancel = nullptr,
                  .progress = {}})
            ->tally;
    const RuleTally rule = Simulated(kGameRule, kSomeBlocks, 2026);
    EXPECT_EQ(rule.matches, game.matches);
    EXPECT_EQ(rule.player1Wins, game.player1Wins);
    EXPECT_EQ(rule.player2Wins, game.player2Wins);
    EXPECT_EQ(rule.draws, 0u);
    EXPECT_EQ(rule.throws, game.throws);
    EXPECT_EQ(rule.reserveHandedOut, game.reserveHandedOut);
    // Vector equality compares lengths as well as counts, so the rule's table must have as many
    // entries as the game's, zeros included.
    EXPECT_EQ(rule.matchesByThrows, std::vector<std::uint64_t>(game.matchesByThrows.begin(), game.matchesByThrows.end()));
}

TEST(RuleSimulation, SameSeedSameFiguresOnAnyNumberOfThreads)
{
    const GameRule rule{.pileChips = 41, .firstPlayerDifferences = 0b100011, .firstGain = 1, .secondGain = 1,
                        .reserve = false};
    const RuleTally alone = Simulated(rule, kSomeBlocks, 7, 1);
    // Each match must end in exactly one of the three outcomes. The single-threaded run is the
    // yardstick below, so its own total is checked first: a block dropped or counted twice shows
    // here.
    EXPECT_EQ(alone.player1Wins + alone.player2Wins + alone.draws, kSomeBlocks);
    for (const unsigned threads : {2u, 5u, 0u})
        EXPECT_EQ(Simulated(rule, kSomeBlocks, 7, threads), alone) << threads << " threads";
    // Without this, a simulation that ignored its seed would pass the comparisons above.
    EXPECT_NE(Simulated(rule, kSomeBlocks, 8), alone);
}

TEST(RuleSimulation, FrequenciesFallWithinTheIntervalOfTheExactOdds)
{
    // Fixed seeds: the 95 % interval misses for one seed in twenty, and
    // each of these seeds' intervals holds the exact chances.
    const GameRule rules[] = {
        {.pileChips = 10, .firstPlayerDifferences = 0b000111, .firstGain = 1, .secondGain = 2, .reserve = true},
        {.pileChips = 60, .firstPlayerDifferences = 0b000111, .firstGain = 1, .secondGain = 1, .reserve = false},
        {.pileChips = 40, .firstPlayerDifferences = 0b000111, .firstGain = 1, .secondGain = 2, .reserve = false},
        {.pileChips = 25, .firstPlayerDifferences = 0b111000, .firstGain = 3, .secondGain = 1, .reserve = true},
        {.pileChips = 12, .firstPlayerDifferences = 0b100011, .firstGain = 2, .secondGain = 2, .reserve = false},
    };
    constexpr std::uint64_t matches = 200'000;
    for (const GameRule& rule : rules) {
        SCOPED_TRACE(::testing::Message() << "pile " << rule.pileChips << ", gains " << rule.firstGain << ","
                                          << rule.secondGain);
        // Another seed, rule or number of matches draws new samples, and a check below may then
        // fail by chance though the code is correct.
        const RuleTally tally = Simulated(rule, matches, 2);
        const RuleOdds odds = AnalyseRule(rule);
        EXPECT_TRUE(WilsonInterval95(tally.player1Wins, matches).Contains(odds.player1Wins.Value()));
        // A chance of exactly 0 leaves no slack: a single counted match puts the interval's lower
        // end at about 0.18 / 200,000, which is above 0.
        EXPECT_TRUE(WilsonInterval95(tally.draws, matches).Contains(odds.draws.Value()));
        EXPECT_TRUE(WilsonInterval95(tally.reserveHandedOut, matches).Contains(odds.reserveHandedOut.Value()));
        for (const RuleThrowsOdds& entry : odds.throwsDistribution) {
            // The test is on the exact numerator, not on a rounded value. A length that cannot
            // occur must have a count of 0 whatever the seed, so no interval is needed.
            if (entry.probability.numerator.IsZero()) {
                EXPECT_EQ(tally.matchesByThrows[static_cast<std::size_t>(entry.throws)], 0u) << entry.throws;
            }
        }
    }
}

TEST(RuleSimulation, ACancelledRunGivesNothing)
{
    // Set before the run starts, so the outcome does not hang on timing.
    const std::atomic<bool> cancel{true};
    EXPECT_FALSE(SimulateRule({.rule = kGameRule, .matches = kSomeBlocks, .seed = 1, .threads = 0, .cancel = &cancel}));
}

TEST(FairestRules, ListsTheRulesClosestToFairInOrder)
{
    const std::vector<RankedRule> ranked = FairestRules({.around = kGameRule, .smallestPile = 20, .largestPile = 40}, 8);
    ASSERT_EQ(ranked.size(), 8u);
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        // The odds are worked out afresh from the listed rule, so a chance stored beside the wrong
        // rule shows.
        const RuleOdds odds = AnalyseRule(ranked[i].rule);
        EXPECT_EQ(ranked[i].player1Wins, odds.player1Wins);
        EXPECT_EQ(ranked[i].rule.firstPlayerDifferences, kGameRule.firstPlayerDifferences);
        EXPECT_GE(ranked[i].rule.pileChips, 20);
        EXPECT_LE(ranked[i].rule.pileChips, 40);
        if (i > 0) {
            // Equal gaps may stand next to each other; only a step back towards fair is an error.
            EXPECT_LE(ranked[i - 1].gap, ranked[i].gap);
        }
    }
    // Nothing in the range comes closer than the first.
    for (int pile = 20; pile <= 40; ++pile) {
        // Each of the 21 candidates starts from the game's rule and differs in its pile alone.
        GameRule rule = kGameRule;
        rule.pileChips = pile;
        const RuleOdds odds = AnalyseRule(rule);
        // The gap is the distance between the two players' chances of winning, so draws count for
        // neither side.
        EXPECT_LE(ranked.front().gap, std::abs(odds.player1Wins.Value() - odds.player2Wins.Value()));
    }
}

TEST(FairestRules, PutsExactlyFairRulesFirstNearestThePileFirst)
{
    // A coin toss: every pile with equal gains is exactly fair, and on 30
    // chips so are a few unequal gains.
    GameRule coin = kGameRule;
    // The set bits are differences 0, 1 and 5, which 6 + 10 + 2 = 18 of the 36 pairs of faces
    // give: half the throws for each player.
    coin.firstPlayerDifferences = 0b100011;
    // The count of six matters: pile 30 has to supply all of them, and a longer list could reach
    // other piles.
    const std::vector<RankedRule> ranked = FairestRules({.around = coin, .smallestPile = 28, .largestPile = 32}, 6);
    ASSERT_EQ(ranked.size(), 6u);
    for (const RankedRule& rule : ranked) {
        // The flag is checked beside the gap because a gap held as a double could also round to 0.
        EXPECT_TRUE(rule.exactlyFair);
        EXPECT_EQ(rule.gap, 0.0);
        EXPECT_EQ(rule.rule.pileChips, 30) << "the pile searched around first";
    }
    EXPECT_THROW((void)FairestRules({.around = coin, .smallestPile = 0, .largestPile = 32}, 1), std::invalid_argument);
    // A smallest pile above the largest is refused with an exception, not answered with an empty
    // list.
    EXPECT_THROW((void)FairestRules({.around = coin, .smallestPile = 33, .largestPile = 32}, 1), std::invalid_argument);
}

} // namespace
} // namespace tarvelo::lab
