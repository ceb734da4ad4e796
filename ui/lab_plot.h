// The lab's one picture, written as SVG text so that every front end shows
// the same drawing: the desktop through Qt SVG, the page in its document,
// the command line into a file (or through Qt SVG into a PNG).
//
// Left, the first player's running share of wins against the number of
// matches on a logarithmic axis, twice: over 0–100 %, and zoomed to 45–55 %
// where the gap between the exact chance and a fair 50 % shows. Both carry
// the exact line, the 50 % line and the band where 95 % of running shares
// fall. Right, how many throws the simulated matches lasted beside the exact
// distribution.
#pragma once

#include "lab/match_odds.h"
#include "ui/lab_view.h"

#include <string>
#include <string_view>

namespace tarvelo::ui {

inline constexpr int kLabPlotWidth = 1280;
inline constexpr int kLabPlotHeight = 950;

// run.result.points taken at LabCheckpoints(matches); at least one match.
[[nodiscard]] std::string LabPlotSvg(const lab::MatchOdds& odds, const SimulationRun& run,
                                     std::string_view decimalSeparator);

} // namespace tarvelo::ui
