// What a tally says about fairness, and how many matches it takes to tell
// this game from a fair one.
#include "lab/tally_verdict.h"

#include "lab/match_odds.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tarvelo::lab {
namespace {

struct Case {
    std::uint64_t wins;
    std::uint64_t matches;
    bool fairInside;
};

TEST(TallyVerdict, ShareIntervalAndWhetherAFairGameCouldHaveGivenIt)
{
    for (const Case& row : {Case{7, 12, true}, Case{0, 1, true}, Case{1, 1, true}, Case{0, 8, false},
                            Case{48'070, 100'000, false}, Case{4'950, 10'000, true}, Case{1'000, 1'000, false}}) {
        SCOPED_TRACE(::testing::Message() << row.wins << " of " << row.matches);
        const TallyVerdict verdict = JudgeTally(row.wins, row.matches);
        EXPECT_EQ(verdict.matches, row.matches);
        EXPECT_EQ(verdict.player1Wins, row.wins);
        EXPECT_DOUBLE_EQ(verdict.frequency, double(row.wins) / double(row.matches));
        const Interval wilson = WilsonInterval95(row.wins, row.matches);
        EXPECT_EQ(verdict.interval.low, wilson.low);
        EXPECT_EQ(verdict.interval.high, wilson.high);
        EXPECT_EQ(verdict.fairInside, row.fairInside);
    }
    EXPECT_THROW((void)JudgeTally(0, 0), std::invalid_argument);
    EXPECT_THROW((void)JudgeTally(5, 4), std::invalid_argument);
}

TEST(TallyVerdict, MatchesToTellTheGameFromAFairOne)
{
    // The textbook case: 60 % against 50 % at 95 % and power 80 % needs 194.
    EXPECT_EQ(MatchesToTellFromFair(0.6), 194u);
    EXPECT_EQ(MatchesToTellFromFair(0.4), 194u);
    // This game: about 5300 matches, far more than a class plays.
    const std::uint64_t needed = MatchesToTellFromFair(AnalyseMatch().player1Wins.Value());
    EXPECT_GT(needed, 5200u);
    EXPECT_LT(needed, 5350u);
    // The closer to fair, the more matches.
    EXPECT_GT(MatchesToTellFromFair(0.51), MatchesToTellFromFair(0.52));
    for (const double chance : {0.5, 0.0, 1.0, -0.1})
        EXPECT_THROW((void)MatchesToTellFromFair(chance), std::invalid_argument) << chance;
}

} // namespace
} // namespace tarvelo::lab
