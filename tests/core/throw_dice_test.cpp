// The throw: the rule for every pair of faces, the end of the pile with and
// without the reserve, the invariants over many matches, and the limits.
#include "core/throw_dice.h"

#include "core/dice.h"
#include "tests/support/scripted_dice.h"
#include "tests/support/scripted_throws.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <set>
#include <vector>

namespace tarvelo {
namespace {

using testing::Faces;
using testing::FacesFor;
using testing::ScriptedDice;

// Plays throws from the start of a match: true gives the throw to the first
// player, false to the second.
void Play(Session& session, const std::vector<bool>& firstPlayerTakes)
{
    // All the faces are queued before the first throw, two for each entry, so the dice hold just
    // what the throws below use up.
    ScriptedDice dice;
    for (const bool first : firstPlayerTakes) {
        const Faces faces = FacesFor(first ? Player::First : Player::Second);
        dice.Add(faces.die1, faces.die2);
    }
    // A match that ends before the list does fails here, as a finished match gives no result. The
    // assertion leaves only this function, not the test that called it, so a caller that depends
    // on the state reached should check it.
    for (std::size_t i = 0; i < firstPlayerTakes.size(); ++i)
        ASSERT_TRUE(ThrowDice(session, dice).has_value());
}

// The parentheses ask for that many copies of the value; braces would read the two arguments as a
// list of elements.
std::vector<bool> Repeat(bool first, int times) { return std::vector<bool>(times, first); }

TEST(ThrowDice, RuleForAllThirtySixPairsOfFaces)
{
    // Expected by difference: who gains and how many chips.
    struct Expected {
        Player gainer;
        int chips;
    };
    // Indexed by the difference, 0 to 5: the first three give the first player one chip, the last
    // three give the second player two.
    const Expected byDifference[6] = {{Player::First, 1}, {Player::First, 1}, {Player::First, 1},
        {Player::Second, 2}, {Player::Second, 2}, {Player::Second, 2}};

    int firstPlayerPairs = 0;
    for (int die1 = 1; die1 <= 6; ++die1) {
        for (int die2 = 1; die2 <= 6; ++die2) {
            SCOPED_TRACE(::testing::Message() << die1 << " and " << die2);
            // A new session for each pair, so every throw meets a full pile of 30 and is the first
            // of its match.
            Session session;
            ScriptedDice dice({die1, die2});
            const auto result = ThrowDice(session, dice);
            ASSERT_TRUE(result.has_value());
            const int difference = die1 > die2 ? die1 - die2 : die2 - die1;
            const Expected& expected = byDifference[difference];
            EXPECT_EQ(result->die1, die1);
            EXPECT_EQ(result->die2, die2);
            EXPECT_EQ(result->difference, difference);
            EXPECT_EQ(session.match.lastDifference, difference);
            EXPECT_EQ(result->gainer, expected.gainer);
            EXPECT_EQ(result->gainerChips, expected.chips);
            EXPECT_EQ(result->chipsLeft, 30 - expected.chips);
            EXPECT_EQ(result->throws, 1);
            EXPECT_EQ(result->pilePositionsEmptied.size(), static_cast<std::size_t>(expected.chips));
            // The pile is emptied from the top, so position 30 goes first whoever gains.
            EXPECT_EQ(result->pilePositionsEmptied[0], 30);
            EXPECT_EQ(result->slotsFilled.size(), static_cast<std::size_t>(expected.chips));
            for (const FilledSlot& filled : result->slotsFilled)
                EXPECT_EQ(filled.colour, ChipColour::Blue);
            const auto& slots = expected.gainer == Player::First ? session.match.player1Slots
                                                                 : session.match.player2Slots;
            // Slots count from 0, so the last one filled is one below the number of chips: slot 0
            // for one chip, slot 1 for two.
            EXPECT_EQ(slots[static_cast<std::size_t>(expected.chips - 1)], ChipColour::Blue);
            EXPECT_FALSE(result->matchOver);
            EXPECT_FALSE(result->winner.has_value());
            firstPlayerPairs += expected.gainer == Player::First;
        }
    }
    // Six pairs differ by 0, ten by 1 and eight by 2, which makes 24 of the 36.
    EXPECT_EQ(firstPlayerPairs, 24);
}

// One last throw and the state it must leave. Emptied positions are in the order they are taken,
// with the reserve as position 0 after chip 1. Filled slots list only those inside the grid. The
// cursor ends at 0 with the reserve still in the pile and at -1 once it is gone, which goes with
// 30 or 31 chips in play.
struct EndOfPileCase {
    const char* name;
    std::vector<bool> before; // throws that bring the pile to its last chips
    int die1;
    int die2;
    std::vector<std::int16_t> emptied;
    std::vector<FilledSlot> filled;
    std::int16_t pileCursor;
    int chipsInPlay;
    bool reservePresent;
    Player winner;
};

// GoogleTest finds this by its name and signature and prints the case's name in place of the raw
// bytes of the struct.
void PrintTo(const EndOfPileCase& c, std::ostream* os) { *os << c.name; }

class EndOfPile : public ::testing::TestWithParam<EndOfPileCase> {};

TEST_P(EndOfPile, LastThrowEmptiesThePileAndClosesTheMatch)
{
    const EndOfPileCase& c = GetParam();
    Session session;
    // Starts from a tally that is not zero, so the test sees one match added to earlier ones and
    // the loser's count left alone.
    session.tally = {4, 1, 3};
    Play(session, c.before);
    // Guards the row itself: its opening throws must leave the match still to be ended by the
    // throw under test.
    ASSERT_EQ(session.match.phase, Phase::Playing);

    ScriptedDice dice({c.die1, c.die2});
    const auto result = ThrowDice(session, dice);
    ASSERT_TRUE(result.has_value());

    // Copied into vectors to compare with the row's lists, order included.
    EXPECT_EQ(std::vector<std::int16_t>(result->pilePositionsEmptied.begin(), result->pilePositionsEmptied.end()),
        c.emptied);
    EXPECT_EQ(std::vector<FilledSlot>(result->slotsFilled.begin(), result->slotsFilled.end()), c.filled);
    EXPECT_EQ(result->chipsLeft, 0);
    EXPECT_EQ(session.match.chipsLeft, 0);
    EXPECT_EQ(session.match.pileCursor, c.pileCursor);
    EXPECT_EQ(session.match.player1Chips + session.match.player2Chips, c.chipsInPlay);
    EXPECT_EQ(session.match.pileChipPresent[kReservePosition], c.reservePresent);
    // Starts at 1 because position 0 is the reserve, which may rightly remain and is checked
    // above.
    for (int position = 1; position <= 30; ++position)
        EXPECT_FALSE(session.match.pileChipPresent[position]) << position;
    EXPECT_TRUE(result->matchOver);
    EXPECT_EQ(result->winner, c.winner);
    EXPECT_EQ(session.match.phase, Phase::Finished);
    const SessionTally expectedTally = c.winner == Player::First ? SessionTally{5, 2, 3} : SessionTally{5, 1, 4};
    EXPECT_EQ(session.tally, expectedTally);
}

// The first list is taken by value because it is extended and returned.
std::vector<bool> Concat(std::vector<bool> a, const std::vector<bool>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The rows cover one or two chips left, either player taking them and either winning. The slots
// follow from the chips already held: in ReserveMidGrid the second player has 26, so the chip and
// the reserve fill slots 26 and 27, the last in the grid; in OneLeftReserveBeyondTheGrid that
// player has 28, so both are counted but fill nothing.
INSTANTIATE_TEST_SUITE_P(Cases, EndOfPile,
    ::testing::Values(
        // 14 to the first player and 7 throws to the second leave two chips.
        EndOfPileCase{"TwoLeftDifferenceFour", Concat(Repeat(true, 14), Repeat(false, 7)), 5, 1, {2, 1},
            {{14, ChipColour::Blue}, {15, ChipColour::Blue}}, 0, 30, true, Player::Second},
        // 29 to the first player leave one chip; the second takes it and the reserve.
        EndOfPileCase{"OneLeftDifferenceFive", Repeat(true, 29), 6, 1, {1, 0},
            {{0, ChipColour::Blue}, {1, ChipColour::Red}}, -1, 31, false, Player::First},
        // 1 to the first, then 14 throws to the second: one chip left, the second player
        // takes it with the reserve and wins 30 to 1, past the end of the grid.
        EndOfPileCase{"OneLeftReserveBeyondTheGrid", Concat({true}, Repeat(false, 14)), 2, 6, {1, 0}, {}, -1, 31,
            false, Player::Second},
        // 9 to the first and 10 throws to the second leave one; the first takes it.
        EndOfPileCase{"OneLeftDifferenceOne", Concat(Repeat(true, 9), Repeat(false, 10)), 4, 5, {1},
            {{9, ChipColour::Blue}}, 0, 30, true, Player::Second},
        EndOfPileCase{"OneLeftFirstPlayerWins", Concat(Repeat(true, 27), Repeat(false, 1)), 6, 6, {1},
            {{27, ChipColour::Blue}}, 0, 30, true, Player::First},
        // 3 to the first and 13 throws to the second leave one; a reserve match.
        EndOfPileCase{"ReserveMidGrid", Concat(Repeat(true, 3), Repeat(false, 13)), 1, 4, {1, 0},
            {{26, ChipColour::Blue}, {27, ChipColour::Red}}, -1, 31, false, Player::Second}),
    [](const ::testing::TestParamInfo<EndOfPileCase>& info) { return info.param.name; });

// The rules every match keeps after every throw.
void ExpectInvariants(const MatchState& match)
{
    // The reserve leaves only with the last chip, so its absence alone tells which of two sets of
    // sums must hold.
    const bool reserveGone = !match.pileChipPresent[kReservePosition];
    if (!reserveGone) {
        EXPECT_EQ(match.player1Chips + match.player2Chips + match.chipsLeft, 30);
        // The reserve lies at position 0 under chips 1 to 30, so the position of the top chip is
        // also the number of chips left, down to 0 when only the reserve remains.
        EXPECT_EQ(match.pileCursor, match.chipsLeft);
        for (int position = 0; position < kPilePositions; ++position)
            EXPECT_EQ(match.pileChipPresent[position], position <= match.pileCursor) << position;
    } else {
        // The 30 chips and the reserve are all with the players, and the cursor has gone one below
        // the reserve's position.
        EXPECT_EQ(match.player1Chips + match.player2Chips, 31);
        EXPECT_EQ(match.chipsLeft, 0);
        EXPECT_EQ(match.pileCursor, -1);
        for (const bool present : match.pileChipPresent)
            EXPECT_FALSE(present);
    }
    EXPECT_GE(match.chipsLeft, 0);
    // The slot counter keeps pace with the chips even past the end of the grid, where there is no
    // slot left to fill.
    EXPECT_EQ(match.player1Slot, match.player1Chips);
    EXPECT_EQ(match.player2Slot, match.player2Chips);
    // The second player gains two on every throw, also at the end, when a lone chip is made up to
    // two by the reserve.
    EXPECT_EQ(match.player2Chips % 2, 0);
    // Each grid fills from slot 0 without gaps. The first player never holds a red chip, since a
    // throw to that player takes a single chip and leaves the reserve.
    for (int slot = 0; slot < kGridSlots; ++slot) {
        EXPECT_EQ(match.player1Slots[slot].has_value(), slot < match.player1Slot) << slot;
        EXPECT_EQ(match.player2Slots[slot].has_value(), slot < match.player2Slot) << slot;
        EXPECT_NE(match.player1Slots[slot], ChipColour::Red) << slot;
        const bool lastFilled = slot == match.player2Slot - 1;
        // Red is the reserve, the last thing handed out in a match, so no chip can follow it. The
        // check runs only where red is found, because a reserve won past the end of the grid shows
        // in no slot.
        if (match.player2Slots[slot] == ChipColour::Red) {
            EXPECT_TRUE(lastFilled && reserveGone) << slot;
        }
    }
}

TEST(ThrowDice, KeepsTheInvariantsOverManySeededMatches)
{
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        RandomDice dice(seed);
        Session session;
        StartSession(session, "a", "b");
        // Five matches share one session and one run of dice, so anything a reset fails to clear
        // shows up in the next match.
        for (int match = 0; match < 5; ++match) {
            const SessionTally before = session.tally;
            int throws = 0;
            // Declared outside the loop because the loop's condition and the checks after it both
            // read the last result.
            std::optional<ThrowResult> result;
            do {
                result = ThrowDice(session, dice);
                // Has to stop the test, as the lines below and the loop's condition read through
                // the optional.
                ASSERT_TRUE(result.has_value());
                ++throws;
                ExpectInvariants(session.match);
                EXPECT_EQ(result->throws, throws);
                EXPECT_EQ(result->chipsLeft, session.match.chipsLeft);
            } while (!result->matchOver);
            // The bounds are the two one-sided matches: 15 throws of two chips to the second
            // player, or 30 throws of one to the first.
            EXPECT_GE(throws, 15);
            EXPECT_LE(throws, 30);
            ASSERT_TRUE(result->winner.has_value());
            const bool firstWins = session.match.player1Chips > session.match.player2Chips;
            // A draw cannot happen. With the reserve out, 31 chips do not halve; without it, a
            // draw would need 15 each, and the second player's count is even.
            EXPECT_NE(session.match.player1Chips, session.match.player2Chips);
            EXPECT_EQ(*result->winner, firstWins ? Player::First : Player::Second);
            EXPECT_EQ(session.tally.matchesPlayed, before.matchesPlayed + 1);
            EXPECT_EQ(session.tally.matchesWonByPlayer1, before.matchesWonByPlayer1 + (firstWins ? 1 : 0));
            EXPECT_EQ(session.tally.matchesWonByPlayer2, before.matchesWonByPlayer2 + (firstWins ? 0 : 1));
            ResetMatch(session);
            // The fresh match must keep the same rules before its first throw: no chips held, 30
            // in the pile and the reserve beneath them.
            ExpectInvariants(session.match);
        }
    }
}

// The faces the tests throw for a player give that player the throw, and
// taken in turn show each of the player's three differences.
TEST(ThrowDice, FacesForAPlayerGiveThatPlayerTheThrow)
{
    for (const Player player : {Player::First, Player::Second}) {
        std::set<int> differences;
        // The turn selects among a player's faces; three turns must give three different
        // differences, which the set's size shows after the loop.
        for (std::size_t turn = 0; turn < 3; ++turn) {
            const Faces faces = FacesFor(player, turn);
            SCOPED_TRACE(::testing::Message() << faces.die1 << " and " << faces.die2);
            Session session;
            ScriptedDice dice({faces.die1, faces.die2});
            const auto result = ThrowDice(session, dice);
            ASSERT_TRUE(result.has_value());
            EXPECT_EQ(result->gainer, player);
            differences.insert(result->difference);
        }
        EXPECT_EQ(differences.size(), 3U);
    }
}

TEST(ThrowDice, OnAFinishedMatchChangesNothing)
{
    Session session;
    // Fifteen throws of two chips take all 30, so the match ends with the reserve still in the
    // pile.
    Play(session, Repeat(false, 15));
    ASSERT_EQ(session.match.phase, Phase::Finished);
    const Session before = session;

    // Faces that would give the first player a chip if the throw were made. None may be rolled:
    // the refusal has to come before the dice are touched, or a refused throw would shift every
    // later one.
    ScriptedDice dice({1, 1});
    EXPECT_FALSE(ThrowDice(session, dice).has_value());
    EXPECT_EQ(dice.rolled(), 0u);
    EXPECT_EQ(session.match, before.match);
    EXPECT_EQ(session.tally, before.tally);
}

TEST(ThrowDice, FirstPlayersTwentyNinthAndThirtiethChipsAreCountedWithoutASlot)
{
    Session session;
    // Twenty-eight single chips fill slots 0 to 27, the whole of the first player's grid.
    Play(session, Repeat(true, 28));
    // Two throws, each with a difference of 0, so both go to the first player.
    ScriptedDice dice({6, 6, 1, 1});

    for (const std::int16_t expectedChips : {29, 30}) {
        const auto result = ThrowDice(session, dice);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->gainerChips, expectedChips);
        // No slot is reported, yet the chip still leaves the pile and is still counted.
        EXPECT_TRUE(result->slotsFilled.empty());
        EXPECT_EQ(result->pilePositionsEmptied.size(), 1u);
        EXPECT_EQ(session.match.player1Slot, expectedChips);
    }
    EXPECT_EQ(session.match.player1Slots[27], ChipColour::Blue);
    EXPECT_EQ(session.match.chipsLeft, 0);
    // The first player takes the last chip alone, so the reserve stays although the match is over.
    EXPECT_TRUE(session.match.pileChipPresent[kReservePosition]);
    EXPECT_EQ(session.match.phase, Phase::Finished);
    EXPECT_EQ(session.tally, (SessionTally{1, 1, 0}));
}

TEST(ThrowDice, TallyStopsAtItsLimitAndStillAddsUp)
{
    Session session;
    // One match short of 32767, the largest signed 16-bit value, with the wins adding up: 16000 +
    // 16766 = 32766.
    session.tally = {32766, 16000, 16766};
    // The same tally is expected twice: the first match reaches the limit and the second adds
    // nothing. If only the matches played stopped there, the second player's wins would go on to
    // 16768 and the sum would no longer agree.
    for (const SessionTally expected : {SessionTally{32767, 16000, 16767}, SessionTally{32767, 16000, 16767}}) {
        Play(session, Repeat(false, 15));
        EXPECT_EQ(session.tally, expected);
        EXPECT_EQ(session.tally.matchesWonByPlayer1 + session.tally.matchesWonByPlayer2,
            session.tally.matchesPlayed);
        // Needed before the next round, since a finished match refuses the throws that Play makes.
        ResetMatch(session);
    }
}

} // namespace
} // namespace tarvelo
