// How the command line's text reports lay out a figure: its label padded to
// one column, and a number rounded for reading.
#pragma once

#include <string>
#include <string_view>

namespace tarvelo::cli {

// The label padded to one column, then the value and a line break; the
// width counts letters, not the bytes of their UTF-8.
[[nodiscard]] std::string ReportLine(std::string_view label, const std::string& value);

// Rounded for reading, with the user's separator; the JSON keeps every digit.
[[nodiscard]] std::string Rounded(double value, int decimals, std::string_view decimalSeparator);

} // namespace tarvelo::cli
