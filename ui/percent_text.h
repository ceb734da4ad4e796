// Every percentage the lab writes, by one rule on every front end: two
// decimals always, so that figures side by side line up and read alike, and
// a share that is above nothing (or short of all) but rounds to it said as
// such: "< 0,01%", "> 99,99%", never a "0%" for a match that can happen.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvelo::ui {

// part/whole, rounded exactly from the fraction (a half to the even
// hundredth); "0,00%" for a whole of 0.
[[nodiscard]] std::string PercentText(std::uint64_t part, std::uint64_t whole, std::string_view decimalSeparator);

// A share already a double, from 0 to 1 (an interval's bound).
[[nodiscard]] std::string PercentText(double share, std::string_view decimalSeparator);

} // namespace tarvelo::ui
