/*
 * Turns numbers and win counts into the text people read. Whole values take the integer path;
 * others are printed with a point, trimmed, and only then given the user's separator. Percentages
 * are rounded in integers first, so the floating-point step merely places the decimal point.
 */
#include "core/results.h"

#include "core/decimal_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvelo {
namespace {

// Few enough digits to hide binary rounding noise: 0.1 + 0.2 prints as 0.3.
constexpr int kSignificantDigits = 15;

} // namespace

std::string FormatNumber(double value, std::string_view decimalSeparator)
{
    // Half the 64-bit range keeps the conversion to an integer well within bounds.
    constexpr double kLargestWhole = static_cast<double>(std::numeric_limits<std::int64_t>::max() / 2);
    if (std::isfinite(value) && value == std::trunc(value) && std::abs(value) < kLargestWhole)
        return FormatNumber(static_cast<std::int64_t>(value));

    // Fixed notation with as many decimals as leave 15 significant digits.
    int decimals = 0;
    if (std::isfinite(value) && value != 0) {
        // The power of ten of the first digit: 46.5 gives 1 and so 13 decimals, 0.004 gives -3 and
        // so 17.
        const int exponent = static_cast<int>(std::floor(std::log10(std::abs(value))));
        decimals = std::max(0, kSignificantDigits - 1 - exponent);
    }
    std::string text = FixedPointText(value, decimals);
    const std::size_t point = text.find('.');
    // Text without a point, such as that of an infinity, is returned unchanged.
    if (point == std::string::npos)
        return text;
    const std::size_t lastDigit = text.find_last_not_of('0');
    // If only zeros follow the point, the point goes with them.
    text.erase(lastDigit == point ? point : lastDigit + 1);
    if (point < text.size())
        text.replace(point, 1, decimalSeparator);
    return text;
}

std::int64_t PercentHundredths(std::int64_t won, std::int64_t played)
{
    // won / played x 100 in hundredths is won x 10000 / played, rounded here
    // in integers so that a true half is recognised as one.
    const std::int64_t scaled = won * 10000;
    std::int64_t quotient = scaled / played;
    const std::int64_t twiceRemainder = 2 * (scaled % played);
    // 1 of 32 is 312.5 hundredths: the tie leaves the even 312. 3 of 32 is 937.5, and the odd 937
    // goes up to 938.
    if (twiceRemainder > played || (twiceRemainder == played && quotient % 2 != 0))
        ++quotient;
    return quotient;
}

std::string FormatFrequency(std::int64_t won, std::int64_t played, std::string_view decimalSeparator)
{
    if (played == 0)
        return "0";
    // Hundredths back to a percentage: 1 of 3 gives 3333, then 33.33.
    const double percent = static_cast<double>(PercentHundredths(won, played)) / 100.0;
    return FormatNumber(percent, decimalSeparator) + "%";
}

SessionResults BuildResults(const Session& session, std::string_view decimalSeparator)
{
    // With no matches played, both frequencies come out as "0".
    const SessionTally& tally = session.tally;
    return {
        .player1Name = session.player1Name,
        .player2Name = session.player2Name,
        .player1Wins = FormatNumber(tally.matchesWonByPlayer1),
        .player2Wins = FormatNumber(tally.matchesWonByPlayer2),
        .player1Frequency = FormatFrequency(tally.matchesWonByPlayer1, tally.matchesPlayed, decimalSeparator),
        .player2Frequency = FormatFrequency(tally.matchesWonByPlayer2, tally.matchesPlayed, decimalSeparator),
        .matchesPlayed = FormatNumber(tally.matchesPlayed),
    };
}

} // namespace tarvelo
