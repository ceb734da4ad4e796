#include "cli/odds_report.h"

#include "core/results.h"

#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

namespace tarvelo::cli {
namespace {

// JSON numbers: the shortest text that reads back as the same double, with
// a point whatever the user's settings.
std::string JsonNumber(double value)
{
    char buffer[32];
    const auto [end, error] = std::to_chars(std::begin(buffer), std::end(buffer), value);
    return error == std::errc{} ? std::string(buffer, end) : std::string("null");
}

std::string JsonNumber(std::uint64_t value)
{
    return std::to_string(value);
}

std::string JsonString(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            constexpr char hex[] = "0123456789abcdef";
            quoted += "\\u00";
            quoted += hex[(c >> 4) & 0xf];
            quoted += hex[c & 0xf];
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

// Members in the order given, values already written as JSON.
std::string JsonObject(const std::vector<std::pair<std::string, std::string>>& members)
{
    std::string text = "{";
    for (const auto& [key, value] : members) {
        if (text.size() > 1)
            text += ", ";
        text += JsonString(key) + ": " + value;
    }
    return text + "}";
}

std::string JsonPair(double first, double second)
{
    // Appended rather than "[" + ..., which GCC 12 at -O3 mistakes for an
    // overlapping copy.
    std::string text = "[";
    text += JsonNumber(first);
    text += ", ";
    text += JsonNumber(second);
    return text + "]";
}

std::string FractionText(const lab::Fraction& fraction)
{
    const lab::Fraction reduced = fraction.Reduced();
    return std::to_string(reduced.numerator) + "/" + std::to_string(reduced.denominator);
}

// The value as a decimal with the user's separator, then the exact fraction.
std::string Exactly(const lab::Fraction& fraction, std::string_view decimalSeparator)
{
    return FormatNumber(fraction.Value(), decimalSeparator) + " (" + FractionText(fraction) + ")";
}

// Rounded for reading; the JSON keeps every digit.
std::string Rounded(double value, int decimals, std::string_view decimalSeparator)
{
    const double scale = std::pow(10.0, decimals);
    return FormatNumber(std::round(value * scale) / scale, decimalSeparator);
}

// Labels padded to one column; the width counts letters, not the bytes of
// their UTF-8.
std::string Line(std::string_view label, const std::string& value)
{
    constexpr std::size_t kColumn = 42;
    std::size_t letters = 0;
    for (const char c : label)
        letters += (static_cast<unsigned char>(c) & 0xc0) != 0x80;
    return std::string(label) + std::string(letters < kColumn ? kColumn - letters : 1, ' ') + value + "\n";
}

// A share of the simulated matches, as the results window writes it.
std::string Frequency(const lab::SimulationTally& tally, std::uint64_t count, std::string_view decimalSeparator)
{
    return FormatFrequency(static_cast<std::int64_t>(count), static_cast<std::int64_t>(tally.matches),
                           decimalSeparator);
}

double MeanThrows(const lab::SimulationTally& tally)
{
    return static_cast<double>(tally.throws) / static_cast<double>(tally.matches);
}

} // namespace

std::string AnalysisText(const lab::MatchOdds& odds, std::string_view decimalSeparator)
{
    const std::string grid = std::to_string(kGridSlots);
    std::string text = "Probabilidades exatas de uma partida (" + std::to_string(kPileChips) +
                       " fichas e a reserva)\n\n";
    text += Line("Vitória do 1º jogador:", Exactly(odds.player1Wins, decimalSeparator));
    text += Line("Vitória do 2º jogador:", Exactly(odds.player2Wins, decimalSeparator));
    text += Line("Número esperado de lançamentos:", Exactly(odds.expectedThrows, decimalSeparator));
    text += Line("Reserva entregue ao 2º jogador:", Exactly(odds.reserveHandedOut, decimalSeparator));
    text += Line("Um jogador acaba com mais de " + grid + " fichas:", Exactly(odds.overGrid, decimalSeparator));
    text += "(cada grelha tem " + grid + " casas: as fichas a mais contam para o resultado, mas não se veem)\n";
    text += "\nNúmero de lançamentos de uma partida:\n";
    for (const lab::ThrowsOdds& entry : odds.throwsDistribution)
        text += Line("  " + std::to_string(entry.throws) + " lançamentos:",
                     Exactly(entry.probability, decimalSeparator));
    return text;
}

std::string AnalysisJson(const lab::MatchOdds& odds)
{
    std::vector<std::pair<std::string, std::string>> distribution;
    for (const lab::ThrowsOdds& entry : odds.throwsDistribution)
        distribution.emplace_back(std::to_string(entry.throws), JsonNumber(entry.probability.Value()));
    return JsonObject({
               {"player1_win", JsonString(FractionText(odds.player1Wins))},
               {"player1_win_probability", JsonNumber(odds.player1Wins.Value())},
               {"player2_win", JsonString(FractionText(odds.player2Wins))},
               {"player2_win_probability", JsonNumber(odds.player2Wins.Value())},
               {"expected_throws", JsonNumber(odds.expectedThrows.Value())},
               {"throws_distribution", JsonObject(distribution)},
               {"reserve_probability", JsonNumber(odds.reserveHandedOut.Value())},
               {"over_grid_probability", JsonNumber(odds.overGrid.Value())},
           }) +
           "\n";
}

lab::Interval Player1Interval(const SimulationReport& report)
{
    return lab::WilsonInterval95(report.tally.player1Wins, report.tally.matches);
}

std::string SimulationText(const SimulationReport& report, std::string_view decimalSeparator)
{
    const lab::SimulationTally& tally = report.tally;
    const auto frequency = [&](std::uint64_t count) { return Frequency(tally, count, decimalSeparator); };
    const lab::Interval interval = Player1Interval(report);

    std::string text = "Simulação de " + FormatNumber(tally.matches) + " partidas (semente " +
                       FormatNumber(report.seed) + ")\n\n";
    const auto wins = [&](std::uint64_t count) { return FormatNumber(count) + " (" + frequency(count) + ")"; };
    text += Line("Vitórias do 1º jogador:", wins(tally.player1Wins));
    text += Line("Vitórias do 2º jogador:", wins(tally.player2Wins));
    text += Line("Média de lançamentos por partida:", Rounded(MeanThrows(tally), 4, decimalSeparator));
    text += Line("Reserva entregue:", FormatNumber(tally.reserveHandedOut) + " partidas (" +
                                          frequency(tally.reserveHandedOut) + ")");
    text += "\nProbabilidade de o 1º jogador ganhar:\n";
    text += Line("  intervalo de confiança a 95%:", Rounded(interval.low, 6, decimalSeparator) + " a " +
                                                       Rounded(interval.high, 6, decimalSeparator) + " (Wilson)");
    text += Line("  valor exato:", Rounded(report.player1Exact, 6, decimalSeparator) +
                                       (interval.Contains(report.player1Exact) ? ", dentro do intervalo"
                                                                              : ", fora do intervalo"));
    return text;
}

std::string SimulationJson(const SimulationReport& report, std::string_view decimalSeparator)
{
    const lab::SimulationTally& tally = report.tally;
    const auto frequency = [&](std::uint64_t count) { return JsonString(Frequency(tally, count, decimalSeparator)); };
    const lab::Interval interval = Player1Interval(report);
    return JsonObject({
               {"matches", JsonNumber(tally.matches)},
               {"seed", JsonNumber(report.seed)},
               {"player1_wins", JsonNumber(tally.player1Wins)},
               {"player2_wins", JsonNumber(tally.player2Wins)},
               {"player1_frequency", frequency(tally.player1Wins)},
               {"player2_frequency", frequency(tally.player2Wins)},
               {"mean_throws", JsonNumber(MeanThrows(tally))},
               {"reserve_handed_out", JsonNumber(tally.reserveHandedOut)},
               {"player1_interval", JsonPair(interval.low, interval.high)},
               {"player1_exact", JsonNumber(report.player1Exact)},
               {"exact_inside", interval.Contains(report.player1Exact) ? "true" : "false"},
           }) +
           "\n";
}

} // namespace tarvelo::cli
