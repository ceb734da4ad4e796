// The histogram of many classes as SVG text: how many classes had each
// number of the first player's wins, beside the exact distribution, with
// the exact chance, 50 % and the class's own share marked.
#pragma once

#include "lab/class_spread.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelo::ui {

// Drawn as wide as the lab's plot, its lettering the same; its height is
// what its legend's lines need.
inline constexpr int kClassesPlotWidth = 1280;

// bars: lab::WinsBars of the spread; ourShare: the class's own share, if it
// is of the same size.
[[nodiscard]] std::string ClassesPlotSvg(const lab::ClassSpread& spread, const std::vector<lab::WinsBar>& bars,
                                         double exact, std::optional<double> ourShare,
                                         std::string_view decimalSeparator);

} // namespace tarvelo::ui
