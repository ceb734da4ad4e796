/*
 * Computes the interval as a centre, pulled from the seen share towards one half, plus and minus a
 * half width.
 */
#include "lab/confidence_interval.h"

#include <algorithm>
#include <cmath>

namespace tarvelo::lab {

Interval WilsonInterval95(std::uint64_t successes, std::uint64_t trials)
{
    const double n = static_cast<double>(trials);
    const double share = static_cast<double>(successes) / n;
    const double z2n = kZ95 * kZ95 / n;
    const double centre = (share + z2n / 2) / (1 + z2n);
    const double halfWidth = kZ95 / (1 + z2n) * std::sqrt(share * (1 - share) / n + z2n / (4 * n));
    // The clamp trims rounding error: 0 of 10 gives about 0 to 0.28.
    return {std::max(0.0, centre - halfWidth), std::min(1.0, centre + halfWidth)};
}

} // namespace tarvelo::lab
