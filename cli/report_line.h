// How the command line's reports lay out a figure: its label padded to one
// column, a number rounded for reading, and a simulation's interval beside
// the exact chance, for the game's rule and any other alike.
#pragma once

#include "lab/confidence_interval.h"
#include "ui/json_writer.h"

#include <string>
#include <string_view>

namespace tarvelo::cli {

// The label padded to one column, then the value and a line break; the
// width counts letters, not the bytes of their UTF-8.
[[nodiscard]] std::string ReportLine(std::string_view label, const std::string& value);

// Rounded for reading, with the user's separator; the JSON keeps every digit.
[[nodiscard]] std::string Rounded(double value, int decimals, std::string_view decimalSeparator);

// The first player's 95 % interval and whether the exact chance lies in
// it, as the text's closing lines.
[[nodiscard]] std::string IntervalLines(const lab::Interval& interval, double exact,
                                        std::string_view decimalSeparator);

// The same as the JSON's closing fields: the interval, the exact chance as
// its fraction and as a number, and whether it lies inside.
void IntervalFields(ui::JsonWriter& json, const lab::Interval& interval, const std::string& exactFraction,
                    double exact);

} // namespace tarvelo::cli
