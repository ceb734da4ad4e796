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

inline constexpr int kClassesPlotWidth = 920;
inline constexpr int kClassesPlotHeight = 420;

// bars: lab::WinsBars of the spread; ourShare: the class's own share, if it
// is of the same size.
[[nodiscard]] std::string ClassesPlotSvg(const lab::ClassSpread& spread, const std::vector<lab::WinsBar>& bars,
                                         double exact, std::optional<double> ourShare,
                                         std::string_view decimalSeparator);

} // namespace tarvelo::ui
