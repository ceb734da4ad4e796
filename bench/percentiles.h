// Order statistics of a run's samples, for the figures that report a median
// and a tail rather than a mean.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace tarvelo::bench {

// The q-quantile (q from 0 to 1) of the samples, interpolated linearly
// between the two nearest ranks; 0 for no samples.
[[nodiscard]] inline double Quantile(std::vector<double> samples, double q)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const double rank = q * static_cast<double>(samples.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(rank));
    const std::size_t above = std::min(below + 1, samples.size() - 1);
    const double fraction = rank - static_cast<double>(below);
    return samples[below] + fraction * (samples[above] - samples[below]);
}

[[nodiscard]] inline double Median(std::vector<double> samples)
{
    return Quantile(std::move(samples), 0.5);
}

} // namespace tarvelo::bench
