// The count-only match against the board's own throw: from fresh matches
// and from matches under way, over many seeds, the same winner, throws and
// reserve, with the dice left where the board's throws leave them.
#include "core/counted_match.h"

#include "core/dice.h"
#include "core/throw_dice.h"
#include "tests/support/scripted_dice.h"
#include "tests/support/scripted_throws.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace tarvelo {
namespace {

// What the board's throws leave at the end of a match, to compare with.
CountedMatch ThrownOut(Session& session, RandomDice& dice)
{
    while (ThrowDice(session, dice)) {
    }
    const MatchState& match = session.match;
    return {Winner(match), match.throws, !match.pileChipPresent[kReservePosition]};
}

// Throws already made in the match before it is counted out: none, one,
// halfway, and late enough that some seeds' matches have ended (a match
// lasts 15 to 30 throws), which must then be counted as they stand.
class CountMatchOutFrom : public ::testing::TestWithParam<int> {};

TEST_P(CountMatchOutFrom, EndsAsTheBoardsThrowsDo)
{
    const int throwsBefore = GetParam();
    int reserves = 0;
    int firstWins = 0;
    for (std::uint64_t seed = 1; seed <= 500; ++seed) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        RandomDice dice(seed);
        Session session;
        for (int i = 0; i < throwsBefore; ++i)
            (void)ThrowDice(session, dice);
        const MatchState from = session.match;
        RandomDice counting = dice;

        const CountedMatch counted = CountMatchOut(from, counting);
        const CountedMatch thrown = ThrownOut(session, dice);
        EXPECT_EQ(counted, thrown);
        EXPECT_EQ(counting.Roll(), dice.Roll()) << "the dice go on from the same place";
        reserves += thrown.reserveHandedOut;
        firstWins += thrown.winner == Player::First;
    }
    // Both ends of the rule come up among the seeds: the reserve handed
    // out, and either player winning.
    EXPECT_GT(reserves, 0);
    EXPECT_GT(firstWins, 0);
    EXPECT_LT(firstWins, 500);
}

INSTANTIATE_TEST_SUITE_P(ThrowsBefore, CountMatchOutFrom, ::testing::Values(0, 1, 7, 14, 19, 24, 30));

TEST(CountMatchOut, AFinishedMatchThrowsNoDie)
{
    // 15 throws to the second player: 30 chips, the pile empty, the reserve
    // still there.
    testing::ScriptedDice fifteen;
    for (int i = 0; i < 15; ++i) {
        const testing::Faces faces = testing::FacesFor(Player::Second, static_cast<std::size_t>(i));
        fifteen.Add(faces.die1, faces.die2);
    }
    Session session;
    while (ThrowDice(session, fifteen)) {
    }
    testing::ScriptedDice none;
    EXPECT_EQ(CountMatchOut(session.match, none), (CountedMatch{Player::Second, 15, false}));
    EXPECT_EQ(none.rolled(), 0u);
}

TEST(CountMatchOut, OneChipLeftTakenByTheSecondPlayerHandsOutTheReserve)
{
    // 29 to the first player leave one chip: a throw to the second takes it
    // with the reserve (31 chips in play), one to the first takes it alone.
    for (const Player last : {Player::Second, Player::First}) {
        testing::ScriptedDice dice;
        for (int i = 0; i < 29; ++i) {
            const testing::Faces faces = testing::FacesFor(Player::First, static_cast<std::size_t>(i));
            dice.Add(faces.die1, faces.die2);
        }
        Session session;
        for (int i = 0; i < 29; ++i)
            ASSERT_TRUE(ThrowDice(session, dice).has_value());
        const testing::Faces faces = testing::FacesFor(last);
        testing::ScriptedDice lastThrow({faces.die1, faces.die2});
        EXPECT_EQ(CountMatchOut(session.match, lastThrow),
                  (CountedMatch{Player::First, 30, last == Player::Second}));
    }
}

} // namespace
} // namespace tarvelo
