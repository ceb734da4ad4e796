// Many classes of one size: their wins are the run's matches cut into
// classes, the exact distribution of a class's wins is the binomial one,
// and the histogram puts every class in one bar.
#include "lab/class_spread.h"

#include "lab/match_odds.h"
#include "lab/watched_matches.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

namespace tarvelo::lab {
namespace {

// The distribution of wins built match by match: after each match a class
// with k wins either stays at k or moves to k + 1. No coefficient, no
// logarithm, so it shares nothing with the one tested.
std::vector<double> WinsMatchByMatch(std::uint64_t matches, double chance)
{
    std::vector<double> wins{1.0};
    for (std::uint64_t match = 0; match < matches; ++match) {
        std::vector<double> next(wins.size() + 1, 0.0);
        for (std::size_t k = 0; k < wins.size(); ++k) {
            next[k] += wins[k] * (1 - chance);
            next[k + 1] += wins[k] * chance;
        }
        wins = std::move(next);
    }
    return wins;
}

TEST(ClassSpread, ExactWinsOfAClassAreTheBinomialDistribution)
{
    const double chance = AnalyseMatch().player1Wins.Value();
    for (const std::uint64_t matches : {1ull, 2ull, 30ull, 200ull, 1000ull}) {
        SCOPED_TRACE(matches);
        const std::vector<double> exact = WinsDistribution(matches, chance);
        const std::vector<double> built = WinsMatchByMatch(matches, chance);
        ASSERT_EQ(exact.size(), matches + 1);
        for (std::uint64_t k = 0; k <= matches; ++k)
            EXPECT_NEAR(exact[k], built[k], 1e-12 + 1e-9 * built[k]) << k << " wins";
        EXPECT_NEAR(std::accumulate(exact.begin(), exact.end(), 0.0), 1.0, 1e-12);
    }
    // By hand: two matches won with 1/4 each.
    const std::vector<double> two = WinsDistribution(2, 0.25);
    EXPECT_NEAR(two[0], 9.0 / 16, 1e-15);
    EXPECT_NEAR(two[1], 6.0 / 16, 1e-15);
    EXPECT_NEAR(two[2], 1.0 / 16, 1e-15);
}

TEST(ClassSpread, ClassesPlayTheRunsMatchesOneAfterTheOther)
{
    constexpr std::uint64_t kClasses = 7;
    constexpr std::uint64_t kSize = 30;
    const ClassSpread spread = SimulateClasses(kClasses, kSize, 2026);
    ASSERT_EQ(spread.wins.size(), kClasses);
    // The same matches, watched one by one with the same seed.
    WatchedMatches watched(2026);
    std::uint64_t before = 0;
    for (std::uint64_t group = 0; group < kClasses; ++group) {
        for (std::uint64_t match = 0; match < kSize; ++match)
            watched.PlayMatch();
        EXPECT_EQ(spread.wins[group], watched.RunningWins().back() - before) << "class " << group;
        before = watched.RunningWins().back();
    }
}

TEST(ClassSpread, HistogramOfASeedCountsEveryClassOnceBesideTheExactChance)
{
    const double chance = AnalyseMatch().player1Wins.Value();
    struct Case {
        std::uint64_t classes;
        std::uint64_t size;
        std::uint64_t ours;
    };
    for (const Case& row : {Case{200, 30, 13}, Case{1000, 1000, 500}, Case{5, 1, 1}, Case{50, 500, 0}}) {
        SCOPED_TRACE(::testing::Message() << row.classes << " classes of " << row.size);
        const ClassSpread spread = SimulateClasses(row.classes, row.size, 2026);
        const std::vector<double> exact = WinsDistribution(row.size, chance);
        const std::vector<WinsBar> bars = WinsBars(spread, exact, row.ours, 40);
        ASSERT_FALSE(bars.empty());
        EXPECT_LE(bars.size(), 40u);
        std::uint64_t counted = 0;
        double exactShown = 0;
        for (std::size_t i = 0; i < bars.size(); ++i) {
            if (i > 0) {
                EXPECT_EQ(bars[i].fewest, bars[i - 1].most + 1);
            }
            std::uint64_t inBar = 0;
            for (const std::uint64_t wins : spread.wins)
                inBar += bars[i].fewest <= wins && wins <= bars[i].most;
            EXPECT_EQ(bars[i].classes, inBar);
            counted += bars[i].classes;
            exactShown += bars[i].exact;
        }
        EXPECT_EQ(counted, row.classes);
        EXPECT_GT(exactShown, 0.998);
        // Half the matches and the class's own wins are on the axis.
        EXPECT_LE(bars.front().fewest, std::min(row.ours, row.size / 2));
        EXPECT_GE(bars.back().most, std::max(row.ours, (row.size + 1) / 2));
    }
}

TEST(ClassSpread, ThirtyMatchesMostlyFindTheGameFairAThousandFarLessOften)
{
    const double chance = AnalyseMatch().player1Wins.Value();
    const double thirty = ChanceOfFindingFair(WinsDistribution(30, chance));
    EXPECT_GT(thirty, 0.9);
    EXPECT_NEAR(static_cast<double>(ClassesFindingFair(SimulateClasses(200, 30, 2026))) / 200, thirty, 0.06);
    const double thousand = ChanceOfFindingFair(WinsDistribution(1000, chance));
    EXPECT_LT(thousand, 0.9 * thirty);
    EXPECT_NEAR(static_cast<double>(ClassesFindingFair(SimulateClasses(200, 1000, 2026))) / 200, thousand, 0.1);
}

} // namespace
} // namespace tarvelo::lab
