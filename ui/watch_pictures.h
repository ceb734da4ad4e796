// The pictures of the lab's watched matches, as SVG text: the board of the
// match being thrown (the pile, both grids, the dice and their difference,
// in the game's colours) and the first player's share of wins after each
// match beside the exact chance and 50 %.
#pragma once

#include "lab/watched_matches.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelo::ui {

// Drawn as wide as the lab's plot, their lettering the same; the running
// share's height is what its legend's lines need.
inline constexpr int kWatchBoardWidth = 1280;
inline constexpr int kWatchBoardHeight = 340;
inline constexpr int kWatchPlotWidth = 1280;

[[nodiscard]] std::string WatchBoardSvg(const lab::WatchedMatches& matches);

// runningWins: the first player's wins after each match, at least one.
[[nodiscard]] std::string WatchSharesSvg(const std::vector<std::uint64_t>& runningWins, double exact,
                                         std::string_view decimalSeparator);

} // namespace tarvelo::ui
