// The simulation: the same seed gives the same figures on any number of
// threads, the matches are the game's own, the frequencies settle within six
// standard deviations of the exact odds, and a cancel stops the run.
#include "lab/simulation.h"

#include "lab/confidence_interval.h"
#include "core/dice.h"
#include "lab/match_odds.h"
#include "core/throw_dice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace tarvelo::lab {
namespace {

// Three and a half blocks, so the last one is short.
constexpr std::uint64_t kSomeBlocks = 3 * kSimulationBlock + kSimulationBlock / 2;

SimulationResult Simulated(std::uint64_t matches, std::uint64_t seed, unsigned threads,
                     std::vector<std::uint64_t> checkpoints = {})
{
    const auto result = Simulate({.matches = matches, .seed = seed, .threads = threads,
                                  .checkpoints = std::move(checkpoints), .cancel = nullptr, .progress = {}});
    EXPECT_TRUE(result.has_value());
    return result.value_or(SimulationResult{});
}

TEST(Simulation, SameSeedSameFiguresOnAnyNumberOfThreads)
{
    // Checkpoints inside the first block, on block edges and at the end.
    const std::vector<std::uint64_t> checkpoints{1, 2, 10, 1000, kSimulationBlock, kSimulationBlock + 1,
                                                 2 * kSimulationBlock + 7, kSomeBlocks};
    const SimulationResult alone = Simulated(kSomeBlocks, 42, 1, checkpoints);
    EXPECT_EQ(alone.tally.matches, kSomeBlocks);
    EXPECT_EQ(alone.tally.player1Wins + alone.tally.player2Wins, kSomeBlocks);
    ASSERT_EQ(alone.points.size(), checkpoints.size());
    EXPECT_EQ(alone.points.back(), (FrequencyPoint{kSomeBlocks, alone.tally.player1Wins}));
    for (std::size_t i = 1; i < alone.points.size(); ++i) {
        const std::uint64_t more = alone.points[i].matches - alone.points[i - 1].matches;
        EXPECT_LE(alone.points[i].player1Wins - alone.points[i - 1].player1Wins, more);
    }

    for (const unsigned threads : {2u, 3u, 8u, 0u}) {
        SCOPED_TRACE(::testing::Message() << threads << " threads");
        EXPECT_EQ(Simulated(kSomeBlocks, 42, threads, checkpoints), alone);
    }
    EXPECT_NE(Simulated(kSomeBlocks, 43, 0).tally, alone.tally);
}

// A checkpoint's wins are those of a run that stops there: the runs share
// their first matches, block by block, so a checkpoint counted a match
// early or late, or wins of the next block, shows.
TEST(Simulation, CheckpointWinsAreThoseOfARunThatEndsThere)
{
    const std::vector<std::uint64_t> checkpoints{1, 2, 1000, kSimulationBlock - 1, kSimulationBlock,
                                                 kSimulationBlock + 1, 2 * kSimulationBlock + 7};
    const SimulationResult run = Simulated(kSomeBlocks, 7, 1, checkpoints);
    ASSERT_EQ(run.points.size(), checkpoints.size());
    for (std::size_t i = 0; i < checkpoints.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "after " << checkpoints[i] << " matches");
        EXPECT_EQ(run.points[i], (FrequencyPoint{checkpoints[i], Simulated(checkpoints[i], 7, 1).tally.player1Wins}));
    }
}

// Parts played apart, as the page's workers play them, joined in block
// order: the same result as one run, however many parts (more than there
// are blocks included), with checkpoints on both sides of the parts' edges.
TEST(Simulation, PartsJoinedInBlockOrderGiveTheWholeRun)
{
    const std::vector<std::uint64_t> checkpoints{1, kSimulationBlock, kSimulationBlock + 1, 3 * kSimulationBlock,
                                                 kSomeBlocks};
    const SimulationRequest request{.matches = kSomeBlocks, .seed = 2026, .threads = 1,
                                    .checkpoints = checkpoints, .cancel = nullptr, .progress = {}};
    const SimulationResult whole = Simulated(kSomeBlocks, 2026, 1, checkpoints);
    for (const std::uint64_t parts : {1u, 2u, 3u, 4u, 7u}) {
        SCOPED_TRACE(::testing::Message() << parts << " parts");
        std::vector<SimulationPart> played;
        std::uint64_t blocks = 0;
        for (std::uint64_t part = 0; part < parts; ++part) {
            const BlockRange range = PartOfRun(kSomeBlocks, part, parts);
            EXPECT_EQ(range.first, blocks) << "the parts follow on from each other";
            EXPECT_LE(range.end - range.first, BlocksOf(kSomeBlocks) / parts + 1) << "and share the blocks out evenly";
            blocks = range.end;
            played.push_back(SimulatePart(request, range).value());
        }
        EXPECT_EQ(blocks, BlocksOf(kSomeBlocks));
        EXPECT_EQ(JoinParts(request, played), whole);
    }
}

TEST(Simulation, JoinRefusesPartsThatAreNotTheWholeRunInOrder)
{
    const SimulationRequest request{.matches = kSomeBlocks, .seed = 5, .threads = 1, .checkpoints = {kSomeBlocks},
                                    .cancel = nullptr, .progress = {}};
    const auto part = [&](std::uint64_t index) { return SimulatePart(request, PartOfRun(kSomeBlocks, index, 2)).value(); };
    const SimulationPart first = part(0);
    const SimulationPart second = part(1);
    for (const std::vector<SimulationPart>& parts :
         {std::vector<SimulationPart>{}, {first}, {second}, {second, first}, {first, first, second}, {first, second, second}}) {
        EXPECT_THROW((void)JoinParts(request, parts), std::invalid_argument);
    }
    EXPECT_THROW((void)PartOfRun(kSomeBlocks, 2, 2), std::invalid_argument);
}

TEST(Simulation, PlaysTheGamesOwnMatchesWithTheGamesOwnDice)
{
    // The first block by hand: the real throw, with the program's dice
    // seeded as the block's are.
    constexpr std::uint64_t seed = 0x1234'5678'9abc'def0;
    RandomDice dice(BlockSeed(seed, 0));
    Session session;
    SimulationTally byHand;
    for (int match = 0; match < 1000; ++match) {
        ResetMatch(session);
        std::optional<ThrowResult> result;
        do {
            result = ThrowDice(session, dice);
        } while (!result->matchOver);
        ++byHand.matches;
        ++(result->winner == Player::First ? byHand.player1Wins : byHand.player2Wins);
        byHand.throws += static_cast<std::uint64_t>(session.match.throws);
        byHand.reserveHandedOut += session.match.player1Chips + session.match.player2Chips == 31;
        ++byHand.matchesByThrows[static_cast<std::size_t>(session.match.throws)];
    }
    EXPECT_EQ(Simulated(1000, seed, 0).tally, byHand);
}

TEST(Simulation, FrequenciesSettleOnTheExactOdds)
{
    // Six standard deviations: a correct program fails this about once in
    // five hundred million seeds, and this seed is fixed. The 95 % interval
    // at the end misses the exact value for one seed in twenty; this seed's
    // interval holds it.
    constexpr std::uint64_t matches = 1 << 21;
    const SimulationTally tally = Simulated(matches, 20261222, 0).tally;
    const MatchOdds odds = AnalyseMatch();
    const double n = static_cast<double>(matches);

    const auto expectNear = [n](double seen, double mean, double variance, const char* what) {
        EXPECT_NEAR(seen, mean, 6 * std::sqrt(variance / n)) << what;
    };
    const auto share = [n](std::uint64_t count) { return static_cast<double>(count) / n; };
    const double p1 = odds.player1Wins.Value();
    expectNear(share(tally.player1Wins), p1, p1 * (1 - p1), "first player's wins");
    const double reserve = odds.reserveHandedOut.Value();
    expectNear(share(tally.reserveHandedOut), reserve, reserve * (1 - reserve), "reserve handed out");

    double meanThrows = 0;
    double meanSquare = 0;
    for (const ThrowsOdds& entry : odds.throwsDistribution) {
        meanThrows += entry.throws * entry.probability.Value();
        meanSquare += entry.throws * entry.throws * entry.probability.Value();
    }
    EXPECT_DOUBLE_EQ(meanThrows, odds.expectedThrows.Value());
    expectNear(share(tally.throws), meanThrows, meanSquare - meanThrows * meanThrows, "mean throws");

    // The matches by length add up to the run, and their throws to its throws.
    std::uint64_t counted = 0;
    std::uint64_t throws = 0;
    for (std::size_t length = 0; length < tally.matchesByThrows.size(); ++length) {
        counted += tally.matchesByThrows[length];
        throws += length * tally.matchesByThrows[length];
    }
    EXPECT_EQ(counted, matches);
    EXPECT_EQ(throws, tally.throws);
    for (const ThrowsOdds& entry : odds.throwsDistribution) {
        const double p = entry.probability.Value();
        expectNear(share(tally.matchesByThrows[static_cast<std::size_t>(entry.throws)]), p, p * (1 - p),
                   "matches of one length");
    }

    EXPECT_TRUE(WilsonInterval95(tally.player1Wins, matches).Contains(p1));
}

TEST(Simulation, StopsWhenCancelled)
{
    std::atomic<bool> cancel{false};
    std::uint64_t lastReport = 0;
    // A run far too long to finish on its own within the test's time.
    const auto result = Simulate({.matches = 1'000'000'000, .seed = 1, .threads = 2, .checkpoints = {},
                                  .cancel = &cancel, .progress = [&](std::uint64_t done) {
                                      EXPECT_GE(done, lastReport);
                                      lastReport = done;
                                      cancel = true;
                                  }});
    EXPECT_FALSE(result.has_value());
    EXPECT_LT(lastReport, 1'000'000'000u);

    cancel = true;
    EXPECT_FALSE(Simulate({.matches = 10, .seed = 1, .threads = 1, .checkpoints = {}, .cancel = &cancel,
                           .progress = {}})
                     .has_value());
}

TEST(Simulation, RefusesCheckpointsOutsideTheRun)
{
    for (const std::vector<std::uint64_t>& checkpoints :
         {std::vector<std::uint64_t>{0}, {11}, {5, 3}, {4, 4}}) {
        EXPECT_THROW((void)Simulate({.matches = 10, .seed = 1, .threads = 1, .checkpoints = checkpoints,
                                     .cancel = nullptr, .progress = {}}),
                     std::invalid_argument);
    }
}

TEST(WilsonInterval, KnownValues)
{
    // 5 of 10: the textbook 0.2366 to 0.7634; none of 10: 0 to z²/(n + z²).
    const Interval half = WilsonInterval95(5, 10);
    EXPECT_NEAR(half.low, 0.23659, 1e-5);
    EXPECT_NEAR(half.high, 0.76341, 1e-5);
    const Interval none = WilsonInterval95(0, 10);
    EXPECT_DOUBLE_EQ(none.low, 0);
    EXPECT_NEAR(none.high, 3.8415 / 13.8415, 1e-5);
    const Interval all = WilsonInterval95(10, 10);
    EXPECT_DOUBLE_EQ(all.high, 1);
    EXPECT_FALSE(half.Contains(0.2));
    EXPECT_TRUE(half.Contains(0.5));
}

} // namespace
} // namespace tarvelo::lab
