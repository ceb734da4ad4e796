// A fresh session, starting a session with names, and resetting a match.
#include "core/session.h"

#include "core/throw_dice.h"
#include "tests/support/scripted_dice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace tarvelo {
namespace {

// Compares the match field by field, so a value carried over from an earlier match fails on its
// own line. chipsLeft leaves the reserve out of its count, while pileChipPresent has an entry for
// it too.
void ExpectStartingMatch(const MatchState& match)
{
    EXPECT_EQ(match.chipsLeft, 30);
    EXPECT_EQ(match.pileCursor, 30);
    EXPECT_TRUE(std::ranges::all_of(match.pileChipPresent, [](bool present) { return present; }));
    EXPECT_EQ(match.player1Chips, 0);
    EXPECT_EQ(match.player2Chips, 0);
    EXPECT_EQ(match.player1Slot, 0);
    EXPECT_EQ(match.player2Slot, 0);
    const auto empty = [](const std::optional<ChipColour>& slot) { return !slot.has_value(); };
    EXPECT_TRUE(std::ranges::all_of(match.player1Slots, empty));
    EXPECT_TRUE(std::ranges::all_of(match.player2Slots, empty));
    EXPECT_EQ(match.throws, 0);
    EXPECT_FALSE(match.lastDie1.has_value());
    EXPECT_FALSE(match.lastDie2.has_value());
    EXPECT_FALSE(match.lastDifference.has_value());
    EXPECT_EQ(match.phase, Phase::Playing);
}

TEST(Session, StartsWithFullPileEmptyGridsAndZeroTally)
{
    const Session session;
    EXPECT_EQ(session.player1Name, "");
    EXPECT_EQ(session.player2Name, "");
    EXPECT_EQ(session.tally, SessionTally{});
    EXPECT_EQ(session.tally.matchesPlayed, 0);
    ExpectStartingMatch(session.match);
}

struct NamesCase {
    const char* name1;
    const char* name2;
};

void PrintTo(const NamesCase& c, std::ostream* os) { *os << '"' << c.name1 << "\", \"" << c.name2 << '"'; }

class StartSessionNames : public ::testing::TestWithParam<NamesCase> {};

// The cases cover empty names, the same name twice, outer spaces, accented letters and markup;
// none of these may be trimmed, escaped or refused.
TEST_P(StartSessionNames, KeepsNamesExactlyAsTyped)
{
    Session session;
    StartSession(session, GetParam().name1, GetParam().name2);
    EXPECT_EQ(session.player1Name, GetParam().name1);
    EXPECT_EQ(session.player2Name, GetParam().name2);
    EXPECT_EQ(session.tally, SessionTally{});
    ExpectStartingMatch(session.match);
}

INSTANTIATE_TEST_SUITE_P(Names, StartSessionNames,
    ::testing::Values(NamesCase{"Ana", "Rui"}, NamesCase{"", ""}, NamesCase{"Rui", "Rui"},
        NamesCase{"  José Conceição ", "Ângela Gonçalves"}, NamesCase{"<b>&amp;</b>", "º"}));

TEST(ResetMatch, AfterAReserveMatchRestoresPileAndClearsTheRedChip)
{
    Session session;
    StartSession(session, "", "");
    // 29 throws to the first player leave one chip; the second player then
    // takes it and the reserve.
    testing::ScriptedDice dice;
    for (int i = 0; i < 29; ++i)
        dice.Add(3, 3);
    // Difference 5 gives the second player two chips when only position 1 is left, so the reserve
    // at position 0 goes too: blue in slot 0, red in slot 1.
    dice.Add(1, 6);
    for (int i = 0; i < 30; ++i)
        ASSERT_TRUE(ThrowDice(session, dice).has_value());
    // Stops the test unless the reserve was handed out and the match closed, since otherwise the
    // reset would not be tried on a reserve match.
    ASSERT_EQ(session.match.player2Slots[1], ChipColour::Red);
    ASSERT_EQ(session.match.phase, Phase::Finished);
    // Copied after the match has ended, so it already counts that match; the reset must neither
    // clear it nor count the match again.
    const SessionTally tally = session.tally;

    ResetMatch(session);

    ExpectStartingMatch(session.match);
    EXPECT_TRUE(session.match.pileChipPresent[kReservePosition]);
    EXPECT_EQ(session.tally, tally);
    EXPECT_EQ(session.player1Name, "");
    EXPECT_EQ(session.player2Name, "");
}

TEST(ResetMatch, LeavesNamesAndTallyAlone)
{
    Session session;
    StartSession(session, "Rui", "Rui");
    session.tally = {5, 2, 3};
    // Difference 1 gives the first player one chip, so the reset comes in mid-match with 29 chips
    // left, and the abandoned match must not reach the tally.
    testing::ScriptedDice dice({1, 2});
    ASSERT_TRUE(ThrowDice(session, dice).has_value());

    ResetMatch(session);

    EXPECT_EQ(session.player1Name, "Rui");
    EXPECT_EQ(session.player2Name, "Rui");
    EXPECT_EQ(session.tally, (SessionTally{5, 2, 3}));
    ExpectStartingMatch(session.match);
}

} // namespace
} // namespace tarvelo
