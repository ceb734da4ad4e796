/*
 * Builds the text lines and JSON fields that close a simulation's report, on top of a padded line
 * and a rounded number.
 */
#include "cli/report_line.h"

#include "core/results.h"
#include "core/texts.h"

#include <cmath>

namespace tarvelo::cli {

std::string ReportLine(std::string_view label, const std::string& value)
{
    constexpr std::size_t kColumn = 42;
    std::size_t letters = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so á, two bytes
    // long, counts once.
    for (const char c : label)
        letters += (static_cast<unsigned char>(c) & 0xc0) != 0x80;
    // A label of 42 letters or more still gets one space, and the subtraction never wraps below
    // zero.
    return std::string(label) + std::string(letters < kColumn ? kColumn - letters : 1, ' ') + value + "\n";
}

std::string Rounded(double value, int decimals, std::string_view decimalSeparator)
{
    // 0.46517 to 4 decimals becomes 4651.7, then 4652, then 0.4652.
    const double scale = std::pow(10.0, decimals);
    return FormatNumber(std::round(value * scale) / scale, decimalSeparator);
}

std::string IntervalLines(const lab::Interval& interval, double exact, std::string_view decimalSeparator)
{
    std::string text = "\n" + Text("Probabilidade de o 1º jogador ganhar:") + "\n";
    text += ReportLine(Text("  intervalo de confiança a 95%:"),
                       Filled(Text("{low} a {high} (Wilson)"), {{"low", Rounded(interval.low, 6, decimalSeparator)},
                                                                {"high", Rounded(interval.high, 6, decimalSeparator)}}));
    // The test uses the unrounded numbers, so a chance that prints the same as a bound can still
    // lie outside.
    text += ReportLine(Text("  valor exato:"),
                       Filled(interval.Contains(exact) ? Text("{value}, dentro do intervalo")
                                                       : Text("{value}, fora do intervalo"),
                              {{"value", Rounded(exact, 6, decimalSeparator)}}));
    return text;
}

void IntervalFields(ui::JsonWriter& json, const lab::Interval& interval, const std::string& exactFraction,
                    double exact)
{
    // Needs an object already open in the writer, and leaves it open for the caller to end.
    json.Key("player1_interval").BeginArray().Number(interval.low).Number(interval.high).EndArray();
    json.Field("player1_exact_fraction", exactFraction).Field("player1_exact", exact);
    json.Field("exact_inside", interval.Contains(exact));
}

} // namespace tarvelo::cli
