#include "core/throw_dice.h"

#include "core/dice.h"

#include <cstdlib>

namespace tarvelo {
namespace {

// Takes the chip at the pile cursor; the cursor is not clamped, so it reads
// -1 once the reserve has gone.
void TakeFromPile(MatchState& match, ThrowResult& result)
{
    match.pileChipPresent[match.pileCursor] = false;
    result.pilePositionsEmptied.push_back(match.pileCursor);
    --match.pileCursor;
}

// Fills the next slot of a grid. A grid holds 28 chips; further chips are
// counted but have no slot to show in.
void FillSlot(GridSlots& slots, std::int16_t& cursor, ChipColour colour, ThrowResult& result)
{
    if (cursor < kGridSlots) {
        slots[cursor] = colour;
        result.slotsFilled.push_back({cursor, colour});
    }
    ++cursor;
}

void FirstPlayerGains(MatchState& match, ThrowResult& result)
{
    match.player1Chips += kFirstPlayerGain;
    match.chipsLeft -= kFirstPlayerGain;
    TakeFromPile(match, result);
    FillSlot(match.player1Slots, match.player1Slot, ChipColour::Blue, result);
    result.gainer = Player::First;
    result.gainerChips = match.player1Chips;
}

void SecondPlayerGains(MatchState& match, ThrowResult& result)
{
    match.player2Chips += kSecondPlayerGain;
    match.chipsLeft -= kSecondPlayerGain;
    TakeFromPile(match, result);
    TakeFromPile(match, result);
    // With one chip left the second chip taken is the reserve.
    const bool tookReserve = match.chipsLeft < 0;
    if (tookReserve)
        match.chipsLeft = 0;
    FillSlot(match.player2Slots, match.player2Slot, ChipColour::Blue, result);
    FillSlot(match.player2Slots, match.player2Slot, tookReserve ? ChipColour::Red : ChipColour::Blue, result);
    result.gainer = Player::Second;
    result.gainerChips = match.player2Chips;
}

// Counts a finished match. The counters stop at their limit instead of
// wrapping, and then stop together, so the wins always add up to the matches.
Player CloseMatch(const MatchState& match, SessionTally& tally)
{
    const Player winner = match.player1Chips > match.player2Chips ? Player::First : Player::Second;
    if (tally.matchesPlayed < kMaxMatchesCounted) {
        ++tally.matchesPlayed;
        ++(winner == Player::First ? tally.matchesWonByPlayer1 : tally.matchesWonByPlayer2);
    }
    return winner;
}

} // namespace

std::optional<ThrowResult> ThrowDice(Session& session, DiceSource& dice)
{
    MatchState& match = session.match;
    if (match.phase == Phase::Finished)
        return std::nullopt;

    ThrowResult result;
    result.die1 = dice.Roll();
    result.die2 = dice.Roll();
    ++match.throws;
    match.lastDie1 = static_cast<std::int8_t>(result.die1);
    match.lastDie2 = static_cast<std::int8_t>(result.die2);
    result.difference = std::abs(result.die1 - result.die2);
    match.lastDifference = static_cast<std::int8_t>(result.difference);

    if (result.difference <= kFirstPlayerMaxDifference)
        FirstPlayerGains(match, result);
    else
        SecondPlayerGains(match, result);

    result.throws = match.throws;
    result.chipsLeft = match.chipsLeft;
    if (match.chipsLeft == 0) {
        match.phase = Phase::Finished;
        result.matchOver = true;
        result.winner = CloseMatch(match, session.tally);
    }
    return result;
}

} // namespace tarvelo
