// The rule of the game, one throw at a time: chips move from the pile to
// the gainer's grid, the reserve goes out with the last chip when the second
// player takes it, and an empty pile ends the match. Inline, so a loop that
// plays many matches (the simulation's) compiles the rule into itself; the
// board's throw (core/throw_dice.h) runs the same steps and then describes
// what they changed.
#pragma once

#include "core/rules.h"
#include "core/session.h"

#include <cstdint>
#include <cstdlib>

namespace tarvelo::throw_rule {

// Takes the chip at the pile cursor; the cursor is not clamped, so it reads
// -1 once the reserve has gone.
inline void TakeFromPile(MatchState& match)
{
    match.pileChipPresent[match.pileCursor] = false;
    --match.pileCursor;
}

// Fills the next slot of a grid. A grid holds 28 chips; further chips are
// counted but have no slot to show in.
inline void FillSlot(GridSlots& slots, std::int16_t& cursor, ChipColour colour)
{
    if (cursor < kGridSlots)
        slots[cursor] = colour;
    ++cursor;
}

inline void FirstPlayerGains(MatchState& match)
{
    match.player1Chips += kFirstPlayerGain;
    match.chipsLeft -= kFirstPlayerGain;
    TakeFromPile(match);
    FillSlot(match.player1Slots, match.player1Slot, ChipColour::Blue);
}

inline void SecondPlayerGains(MatchState& match)
{
    match.player2Chips += kSecondPlayerGain;
    match.chipsLeft -= kSecondPlayerGain;
    TakeFromPile(match);
    TakeFromPile(match);
    // With one chip left the second chip taken is the reserve.
    const bool tookReserve = match.chipsLeft < 0;
    if (tookReserve)
        match.chipsLeft = 0;
    FillSlot(match.player2Slots, match.player2Slot, ChipColour::Blue);
    FillSlot(match.player2Slots, match.player2Slot, tookReserve ? ChipColour::Red : ChipColour::Blue);
}

// Counts a finished match. The counters stop at their limit instead of
// wrapping, and then stop together, so the wins always add up to the matches.
inline void CloseMatch(Session& session)
{
    SessionTally& tally = session.tally;
    session.match.phase = Phase::Finished;
    if (tally.matchesPlayed < kMaxMatchesCounted) {
        ++tally.matchesPlayed;
        ++(Winner(session.match) == Player::First ? tally.matchesWonByPlayer1 : tally.matchesWonByPlayer2);
    }
}

// What the last throw shows: its faces and their difference.
inline void RecordFaces(MatchState& match, int die1, int die2)
{
    match.lastDie1 = static_cast<std::int8_t>(die1);
    match.lastDie2 = static_cast<std::int8_t>(die2);
    match.lastDifference = static_cast<std::int8_t>(std::abs(die1 - die2));
}

// The rule of one throw with this difference of the faces, on a match in
// play: chips move, and an empty pile ends the match.
inline void MoveChips(Session& session, int difference)
{
    MatchState& match = session.match;
    if (difference <= kFirstPlayerMaxDifference)
        FirstPlayerGains(match);
    else
        SecondPlayerGains(match);

    if (match.chipsLeft == 0)
        CloseMatch(session);
}

} // namespace tarvelo::throw_rule
