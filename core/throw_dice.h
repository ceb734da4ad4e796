// One press of the throw button: two dice, the rule of the game, chips moved
// from the pile to one player's grid, and the end of the match.
#pragma once

#include "core/session.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace tarvelo {

class DiceSource;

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
    std::size_t count_ = 0;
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

// Throws both dice and plays the throw. A match that is already over is left
// untouched and no result is returned: only ResetMatch starts a new one.
[[nodiscard]] std::optional<ThrowResult> ThrowDice(Session& session, DiceSource& dice);

} // namespace tarvelo
