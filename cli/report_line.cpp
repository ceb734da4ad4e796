#include "cli/report_line.h"

#include "core/results.h"

#include <cmath>

namespace tarvelo::cli {

std::string ReportLine(std::string_view label, const std::string& value)
{
    constexpr std::size_t kColumn = 42;
    std::size_t letters = 0;
    for (const char c : label)
        letters += (static_cast<unsigned char>(c) & 0xc0) != 0x80;
    return std::string(label) + std::string(letters < kColumn ? kColumn - letters : 1, ' ') + value + "\n";
}

std::string Rounded(double value, int decimals, std::string_view decimalSeparator)
{
    const double scale = std::pow(10.0, decimals);
    return FormatNumber(std::round(value * scale) / scale, decimalSeparator);
}

} // namespace tarvelo::cli
