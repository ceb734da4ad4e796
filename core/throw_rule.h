// The rule of the game, one throw at a time: chips move from the pile to
// the gainer's grid, the reserve goes out with the last chip when the second
// player takes it, and an empty pile ends the match.
//
// The rule counts first and places the chips after. Counting moves the
// pile's count and cursor and the gainer's count and grid cursor; placing
// takes the chips from the pile and puts them in the grids between where
// the cursors stood and where they stand now. The board's throw
// (core/throw_dice.h) places them after every throw; the simulation, which
// looks only at who won, how long it took and where the reserve went,
// counts a whole match in a few registers and places nothing
// (core/counted_match.h), through the same gain and pile cursor. Inline,
// so the simulation's loop compiles the rule into itself.
#pragma once

#include "core/rules.h"
#include "core/session.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace tarvelo::throw_rule {

// Where the cursors stand: what PlaceChips starts from.
struct Cursors {
    std::int16_t pile = 0;
    std::int16_t player1Slot = 0;
    std::int16_t player2Slot = 0;
};

[[nodiscard]] inline Cursors CursorsOf(const MatchState& match)
{
    return {match.pileCursor, match.player1Slot, match.player2Slot};
}

// What a throw with this difference of the faces gives: one chip to the
// first player or two to the second. The gains are picked by arithmetic
// rather than under a branch: the faces are random, so a branch on them
// would be mispredicted on every third throw.
struct Gain {
    int first = 0;
    int second = 0;
};

[[nodiscard]] constexpr Gain GainOf(int difference)
{
    // Products, not a choice: a compiler may turn a choice back into a branch.
    const int secondGains = difference > kFirstPlayerMaxDifference;
    return {kFirstPlayerGain * (1 - secondGains), kSecondPlayerGain * secondGains};
}

// The pile's cursor after a throw took chips from it. It is not clamped, so
// it reads -1 once the reserve has gone: with one chip left the second of two
// chips taken is the reserve. The pile is empty once the cursor stands on the
// reserve or below it.
[[nodiscard]] constexpr int CursorAfter(int pileCursor, const Gain& gain)
{
    return pileCursor - gain.first - gain.second;
}

[[nodiscard]] constexpr bool PileEmptyAt(int pileCursor)
{
    return pileCursor <= kReservePosition;
}

[[nodiscard]] constexpr bool ReserveGoneAt(int pileCursor)
{
    return pileCursor < kReservePosition;
}

// Moves both players' counts and grid cursors and the pile's count and
// cursor by the gain of this difference.
inline void CountChips(MatchState& match, int difference)
{
    const Gain gain = GainOf(difference);
    match.player1Chips = static_cast<std::int16_t>(match.player1Chips + gain.first);
    match.player1Slot = static_cast<std::int16_t>(match.player1Slot + gain.first);
    match.player2Chips = static_cast<std::int16_t>(match.player2Chips + gain.second);
    match.player2Slot = static_cast<std::int16_t>(match.player2Slot + gain.second);
    match.pileCursor = static_cast<std::int16_t>(CursorAfter(match.pileCursor, gain));
    // The reserve is not counted among the chips left, which stop at 0.
    match.chipsLeft = static_cast<std::int16_t>(std::max(match.pileCursor, kReservePosition));
}

// Fills a grid's slots from..to-1 with blue chips; a grid holds 28 chips,
// further chips are counted but have no slot to show in.
inline void FillSlots(GridSlots& grid, std::int16_t from, std::int16_t to)
{
    for (std::int16_t slot = from; slot < to && slot < kGridSlots; ++slot)
        grid[slot] = ChipColour::Blue;
}

// Takes the chips the counts have moved since the cursors stood at
// `before`, the highest pile position first, and puts them in the grids.
inline void PlaceChips(MatchState& match, const Cursors& before)
{
    for (std::int16_t position = before.pile; position > match.pileCursor; --position)
        match.pileChipPresent[position] = false;
    FillSlots(match.player1Slots, before.player1Slot, match.player1Slot);
    FillSlots(match.player2Slots, before.player2Slot, match.player2Slot);
    // The reserve, taken with the last chips, is the second player's last.
    const bool reserveTaken = !ReserveGoneAt(before.pile) && ReserveGoneAt(match.pileCursor);
    if (reserveTaken && match.player2Slot <= kGridSlots)
        match.player2Slots[match.player2Slot - 1] = ChipColour::Red;
}

// A match is over when its pile is empty.
[[nodiscard]] inline bool PileEmpty(const MatchState& match)
{
    return PileEmptyAt(match.pileCursor);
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
        ++session.record.matchesByThrows[static_cast<std::size_t>(session.match.throws)];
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
    const Cursors before = CursorsOf(match);
    CountChips(match, difference);
    PlaceChips(match, before);
    if (PileEmpty(match))
        CloseMatch(session);
}

} // namespace tarvelo::throw_rule
