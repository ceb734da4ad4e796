// The 36 equally likely pairs of faces of one throw, each with what it gives:
// the sample space a class reads before any formula.
#pragma once

#include "core/session.h"

#include <array>
#include <cstdint>

namespace tarvelo::lab {

struct ThrowPair {
    int die1 = 0;
    int die2 = 0;
    Player gainer = Player::First;
    int chips = 0; // how many chips the gainer takes
    friend bool operator==(const ThrowPair&, const ThrowPair&) = default;
};

inline constexpr int kFacePairs = 36;

// Row by row: the first die's face, then the second's. Each pair is played
// through the game's own throw on a fresh match, so the table can never
// disagree with the rule the board plays.
[[nodiscard]] std::array<ThrowPair, kFacePairs> ThrowPairs();

} // namespace tarvelo::lab
