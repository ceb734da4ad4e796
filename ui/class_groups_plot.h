// The picture of the class's groups: each group's 95 % interval as a bar,
// its share as a dot, the whole class's bar below them, across one axis of
// the first player's chance with the exact chance's line and the fair 50 %
// line. A small group's bar crosses 50 %; the pooled class's closes in on
// the exact chance. SVG text, like the lab's plot.
#pragma once

#include "lab/class_groups.h"
#include "lab/match_odds.h"

#include <string>
#include <string_view>

namespace tarvelo::ui {

inline constexpr int kClassGroupsPlotWidth = 1280;

// The picture's height for so many groups.
[[nodiscard]] int ClassGroupsPlotHeight(std::size_t groups);

[[nodiscard]] std::string ClassGroupsSvg(const lab::ClassJudgement& judged, const lab::Fraction& exact,
                                         std::string_view decimalSeparator);

} // namespace tarvelo::ui
