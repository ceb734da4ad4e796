// The texts of the results window, and the one number-to-text conversion
// that every window uses.
#pragma once

#include "core/session.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvelo {

struct SessionResults {
    std::string player1Name;
    std::string player2Name;
    std::string player1Wins;
    std::string player2Wins;
    std::string player1Frequency;
    std::string player2Frequency;
    std::string matchesPlayed;
};

// Whole numbers: plain digits, no grouping.
[[nodiscard]] inline std::string FormatNumber(std::integral auto value)
{
    return std::to_string(static_cast<long long>(value));
}

// Whole values as above; others with at most 15 significant digits, trailing
// zeros dropped, no exponent and the given decimal separator.
[[nodiscard]] std::string FormatNumber(double value, std::string_view decimalSeparator);

// A share of wins in hundredths of a percent, rounded exactly from the counts
// with a true half going to the even neighbour. played must not be 0.
[[nodiscard]] std::int64_t PercentHundredths(std::int64_t won, std::int64_t played);

// A share of wins as the results window writes it: the percentage rounded
// to hundredths, then "%"; "0" alone when nothing was played.
[[nodiscard]] std::string FormatFrequency(std::int64_t won, std::int64_t played, std::string_view decimalSeparator);

// Names and tally only: a match in progress does not count.
[[nodiscard]] SessionResults BuildResults(const Session& session, std::string_view decimalSeparator);

} // namespace tarvelo
