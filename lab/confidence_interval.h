// How far a share seen in many trials may lie from the true chance.
#pragma once

#include <cstdint>

namespace tarvelo::lab {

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
