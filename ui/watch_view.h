// The lab's watched matches as sections of the lab's view: the buttons that
// throw and the pace, the board of the match being thrown, what the last
// throw did, and the first player's share after each match beside the
// exact chance, as a picture and as a table.
#pragma once

#include "lab/match_odds.h"
#include "ui/lab_view.h"
#include "ui/watch_state.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarvelo::ui {

// seedText: the lab's seed field, which the first throw starts from.
void AddWatchedMatches(LabView& view, const WatchState& state, std::string_view seedText, const lab::MatchOdds& odds,
                       std::string_view decimalSeparator);

// What the last throw did and where the matches stand, as the board's
// sentences say it and a screen reader is told after a step.
[[nodiscard]] std::vector<std::string> WatchLines(const WatchState& state, const lab::MatchOdds& odds,
                                                  std::string_view decimalSeparator);

} // namespace tarvelo::ui
