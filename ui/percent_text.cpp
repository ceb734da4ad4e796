/*
 * Writes a share as a percentage by counting whole hundredths, 0 to 10 000, and formatting that
 * count in one helper. Each overload rounds first and passes on whether the unrounded share was
 * above nothing or short of all, because the count alone no longer tells.
 */
#include "ui/percent_text.h"

#include "core/results.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tarvelo::ui {
namespace {

constexpr std::uint64_t kHundredthsOfAll = 10'000;

std::string FromHundredths(std::uint64_t hundredths, bool aboveNothing, bool shortOfAll, std::string_view separator)
{
    if (hundredths == 0 && aboveNothing)
        return "< 0" + std::string(separator) + "01%";
    if (hundredths == kHundredthsOfAll && shortOfAll)
        return "> 99" + std::string(separator) + "99%";
    // Two digits written one by one keep a leading zero: 1205 gives 12 and 05.
    const std::uint64_t cents = hundredths % 100;
    return FormatNumber(static_cast<std::int64_t>(hundredths / 100)) + std::string(separator) +
           static_cast<char>('0' + cents / 10) + static_cast<char>('0' + cents % 10) + "%";
}

} // namespace

std::string PercentText(std::uint64_t part, std::uint64_t whole, std::string_view decimalSeparator)
{
    if (whole == 0)
        return FromHundredths(0, false, false, decimalSeparator);
    // In lowest terms, the exact odds' denominators stay below 10^14, so
    // times 10 000 they fit 64 bits.
    const std::uint64_t common = std::gcd(part, whole);
    part /= common;
    whole /= common;
    const std::uint64_t scaled = part * kHundredthsOfAll;
    std::uint64_t quotient = scaled / whole;
    const std::uint64_t twiceRemainder = 2 * (scaled % whole);
    // A tie moves only an odd quotient: 3/20 000 scales to 1.5 and becomes 2, while 1/20 000
    // scales to 0.5 and stays 0.
    if (twiceRemainder > whole || (twiceRemainder == whole && quotient % 2 != 0))
        ++quotient;
    return FromHundredths(static_cast<std::uint64_t>(quotient), part > 0, part < whole, decimalSeparator);
}

std::string PercentText(double share, std::string_view decimalSeparator)
{
    // Halves go away from zero here, unlike in the fraction. A negative result is raised to 0
    // before the cast to unsigned.
    const double hundredths = std::round(share * static_cast<double>(kHundredthsOfAll));
    return FromHundredths(static_cast<std::uint64_t>(std::max(0.0, hundredths)), share > 0, share < 1,
                          decimalSeparator);
}

} // namespace tarvelo::ui
