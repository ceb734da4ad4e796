// How far a share seen in many trials may lie from the true chance.
#pragma once

#include <cstdint>

namespace tarvelo::lab {

// The normal quantile at 97.5 %: 95 % of a normal distribution lies within
// this many standard deviations of its mean. Every 95 % figure uses it.
inline constexpr double kZ95 = 1.959963984540054;

struct Interval {
    double low = 0;
    double high = 0;
    [[nodiscard]] bool Contains(double value) const { return low <= value && value <= high; }
};

// The 95% Wilson score interval for the chance of a success. Unlike the
// plain normal interval it stays inside 0..1 and keeps its coverage near 0
// and 1. trials must not be 0.
[[nodiscard]] Interval WilsonInterval95(std::uint64_t successes, std::uint64_t trials);

} // namespace tarvelo::lab
