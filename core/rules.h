// The fixed numbers of the game: pile, reserve, grids and the throw rule.
#pragma once

#include <cstdint>

namespace tarvelo {

inline constexpr std::int16_t kPileChips = 30;      // ordinary chips at the start of a match
inline constexpr std::int16_t kReservePosition = 0; // pile position of the red reserve chip
inline constexpr std::int16_t kPilePositions = kPileChips + 1;
inline constexpr std::int16_t kGridSlots = 28;      // slots in each player's grid
inline constexpr int kDieFaces = 6;

// A difference of the faces up to this value gives the first player one chip;
// a larger one gives the second player two.
inline constexpr int kFirstPlayerMaxDifference = 2;
inline constexpr std::int16_t kFirstPlayerGain = 1;
inline constexpr std::int16_t kSecondPlayerGain = 2;

// The tally's 16-bit counters stop here rather than wrap.
inline constexpr std::int16_t kMaxMatchesCounted = INT16_MAX;

} // namespace tarvelo
