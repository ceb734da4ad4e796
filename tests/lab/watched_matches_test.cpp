// The matches a class watches throw by throw are the first matches of the
// simulation's run with the same seed: the same winners, the same lengths,
// across the edge of the run's first block too.
#include "lab/watched_matches.h"

#include "lab/simulation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <vector>

namespace tarvelo::lab {
namespace {

SimulationTally SimulatedTally(std::uint64_t matches, std::uint64_t seed)
{
    return Simulate({.matches = matches, .seed = seed, .threads = 1, .checkpoints = {}, .cancel = nullptr,
                     .progress = {}})
        ->tally;
}

TEST(WatchedMatches, AreTheFirstMatchesOfTheSimulationWithTheSameSeed)
{
    constexpr std::uint64_t kMatches = 25;
    for (const std::uint64_t seed : {0ull, 2026ull, 9'007'199'254'740'991ull}) {
        SCOPED_TRACE(seed);
        WatchedMatches watched(seed);
        std::uint64_t throws = 0;
        for (std::uint64_t match = 1; match <= kMatches; ++match) {
            // Thrown one at a time, each throw on the board before the next.
            ThrowResult thrown;
            do {
                thrown = watched.Throw();
                ASSERT_EQ(watched.Board().match.throws, thrown.throws);
                ++throws;
            } while (!thrown.matchOver);
            // The run cut after this match: the same wins and throws.
            const SimulationTally tally = SimulatedTally(match, seed);
            ASSERT_EQ(watched.RunningWins().size(), match);
            EXPECT_EQ(watched.RunningWins().back(), tally.player1Wins) << "after match " << match;
            EXPECT_EQ(throws, tally.throws) << "after match " << match;
        }
    }
}

TEST(WatchedMatches, FollowTheRunIntoItsNextBlock)
{
    constexpr std::uint64_t kSeed = 7;
    constexpr std::uint64_t kMatches = kSimulationBlock + 5;
    std::vector<std::uint64_t> checkpoints(10);
    std::iota(checkpoints.begin(), checkpoints.end(), kMatches - checkpoints.size() + 1);
    const auto run = Simulate({.matches = kMatches, .seed = kSeed, .threads = 1, .checkpoints = checkpoints,
                               .cancel = nullptr, .progress = {}});

    WatchedMatches watched(kSeed);
    for (std::uint64_t match = 0; match < kMatches; ++match)
        watched.PlayMatch();
    ASSERT_EQ(watched.RunningWins().size(), kMatches);
    for (const FrequencyPoint& point : run->points)
        EXPECT_EQ(watched.RunningWins()[point.matches - 1], point.player1Wins) << "after match " << point.matches;
}

TEST(WatchedMatches, AThrowAfterAMatchEndedStartsTheNextOnAFullPile)
{
    WatchedMatches watched(2026);
    EXPECT_FALSE(watched.LastThrow().has_value());
    watched.PlayMatch();
    ASSERT_TRUE(watched.LastThrow()->matchOver);
    EXPECT_EQ(watched.Board().match.phase, Phase::Finished);

    const ThrowResult first = watched.Throw();
    EXPECT_EQ(first.throws, 1);
    EXPECT_FALSE(first.matchOver);
    EXPECT_EQ(watched.Board().match.player1Chips + watched.Board().match.player2Chips + watched.Board().match.chipsLeft, kPileChips);
    EXPECT_EQ(watched.RunningWins().size(), 1u);
    // A match under way is played to its end, not past it.
    watched.PlayMatch();
    EXPECT_EQ(watched.RunningWins().size(), 2u);
    EXPECT_EQ(watched.Board().match.phase, Phase::Finished);
}

} // namespace
} // namespace tarvelo::lab
