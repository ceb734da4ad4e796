// One press of the throw button: two dice, the rule of the game
// (core/throw_rule.h), and what the throw changed, for the board to show.
#pragma once

#include "core/session.h"
#include "core/throw_rule.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace tarvelo {

// One or two items, kept in place so a throw allocates nothing.
template <typename T>
class UpToTwo {
public:
    void push_back(const T& item) { items_[count_++] = item; }
    [[nodiscard]] std::size_t size() const { return count_; }
    [[nodiscard]] bool empty() const { return count_ == 0; }
    [[nodiscard]] const T& operator[](std::size_t i) const { return items_[i]; }
    [[nodiscard]] const T* begin() const { return items_.data(); }
    [[nodiscard]] const T* end() const { return items_.data() + count_; }

private:
    std::array<T, 2> items_{};
    std::uint8_t count_ = 0;
};

struct FilledSlot {
    std::int16_t slot = 0;
    ChipColour colour = ChipColour::Blue;
    friend bool operator==(const FilledSlot&, const FilledSlot&) = default;
};

// What one throw changed, for the board to show.
struct ThrowResult {
    int die1 = 0;
    int die2 = 0;
    int difference = 0;
    std::int16_t throws = 0;
    Player gainer = Player::First;
    std::int16_t gainerChips = 0;
    UpToTwo<std::int16_t> pilePositionsEmptied; // in the order they empty
    UpToTwo<FilledSlot> slotsFilled;            // only slots that exist in the grid
    std::int16_t chipsLeft = 0;
    bool matchOver = false;
    std::optional<Player> winner; // set only when matchOver
};

namespace throw_description {

// What the throw just played changed, read off the match: the pile
// positions between the cursor before and after, the gainer's slots between
// its cursor before and after (those that exist in the grid).
inline void Describe(const MatchState& before, const MatchState& after, ThrowResult& result)
{
    result.die1 = *after.lastDie1;
    result.die2 = *after.lastDie2;
    result.difference = *after.lastDifference;
    result.throws = after.throws;
    const bool firstGained = after.player1Chips != before.player1Chips;
    result.gainer = firstGained ? Player::First : Player::Second;
    result.gainerChips = firstGained ? after.player1Chips : after.player2Chips;
    for (std::int16_t position = before.pileCursor; position > after.pileCursor; --position)
        result.pilePositionsEmptied.push_back(position);
    // Not named "slots": Qt's headers make that word a macro, and the lab's
    // views, which Qt code includes, hold a throw.
    const GridSlots& grid = firstGained ? after.player1Slots : after.player2Slots;
    const std::int16_t filledAfter = firstGained ? after.player1Slot : after.player2Slot;
    for (std::int16_t slot = firstGained ? before.player1Slot : before.player2Slot;
         slot < filledAfter && slot < kGridSlots; ++slot)
        result.slotsFilled.push_back({slot, *grid[slot]});
    result.chipsLeft = after.chipsLeft;
    result.matchOver = after.phase == Phase::Finished;
    if (result.matchOver)
        result.winner = Winner(after);
}

} // namespace throw_description

// Plays a throw of the given faces. A match that is already over is left
// untouched and no result is returned: only ResetMatch starts a new one.
[[nodiscard]] inline std::optional<ThrowResult> PlayThrow(Session& session, int die1, int die2)
{
    // Built where the caller receives it: copying a result just written
    // field by field would reload it before the narrow stores have landed.
    std::optional<ThrowResult> played;
    MatchState& match = session.match;
    if (match.phase == Phase::Finished)
        return played;
    const MatchState before = match;
    ++match.throws;
    throw_rule::RecordFaces(match, die1, die2);
    ++session.record.throwsByDifference[static_cast<std::size_t>(*match.lastDifference)];
    throw_rule::MoveChips(session, std::abs(die1 - die2));
    throw_description::Describe(before, match, played.emplace());
    return played;
}

// Throws both dice, the first one first, and plays the throw; on a match that
// is over no die is thrown. Any source of faces serves: dice held by their
// own final type roll without a virtual call.
template <typename Dice>
[[nodiscard]] std::optional<ThrowResult> ThrowDice(Session& session, Dice& dice)
{
    if (session.match.phase == Phase::Finished)
        return std::nullopt;
    const int die1 = dice.Roll();
    const int die2 = dice.Roll();
    return PlayThrow(session, die1, die2);
}

} // namespace tarvelo
