/*
 * Turns the exact odds of a match, or the tally of a simulated run, into one finished string, as
 * labelled lines of text or as a JSON object. The text functions take the separator from the
 * caller and pass it to the helpers that write decimals, while the JSON functions take none. Exact
 * values go through the shared fraction helpers, and both simulation forms take their interval
 * from Player1Interval and hand it, with the exact chance, to the shared closing lines or fields.
 * Nothing is kept between calls.
 */
#include "cli/odds_report.h"

#include "cli/report_line.h"
#include "core/results.h"
#include "core/texts.h"
#include "ui/json_writer.h"
#include "ui/lab_view.h"

namespace tarvelo::cli {
namespace {

std::string FractionText(const lab::Fraction& fraction)
{
    // Reduced here, so the text is in lowest terms even if the caller's fraction is not: 2/4 is
    // written 1/2.
    const lab::Fraction reduced = fraction.Reduced();
    return std::to_string(reduced.numerator) + "/" + std::to_string(reduced.denominator);
}

// An exact value in JSON twice: as the fraction's text, then as a number.
void ExactField(ui::JsonWriter& json, std::string_view fractionKey, std::string_view numberKey,
                const lab::Fraction& fraction)
{
    json.Field(fractionKey, FractionText(fraction)).Field(numberKey, fraction.Value());
}

// The value as a decimal with the user's separator, then the exact fraction.
std::string Exactly(const lab::Fraction& fraction, std::string_view decimalSeparator)
{
    return FormatNumber(fraction.Value(), decimalSeparator) + " (" + FractionText(fraction) + ")";
}

// A share of the simulated matches, as the results window writes it.
std::string Frequency(const lab::SimulationTally& tally, std::uint64_t count, std::string_view decimalSeparator)
{
    // The counts are unsigned and the formatter is given signed ones, so both must stay below 2^63
    // to keep their value.
    return FormatFrequency(static_cast<std::int64_t>(count), static_cast<std::int64_t>(tally.matches),
                           decimalSeparator);
}

// Both counts become doubles before the division, so 37 throws in 2 matches give 18.5 and not 18.
// With no matches there is no mean, hence the report's rule that matches is not 0.
double MeanThrows(const lab::SimulationTally& tally)
{
    return static_cast<double>(tally.throws) / static_cast<double>(tally.matches);
}

} // namespace

std::string AnalysisText(const lab::MatchOdds& odds, std::string_view decimalSeparator)
{
    // Filled in twice below, in the label and in the note that explains it, so the two name the
    // same number.
    const std::string grid = std::to_string(kGridSlots);
    std::string text =
        Filled(Text("Probabilidades exatas de uma partida ({chips} fichas e a reserva)"),
               {{"chips", std::to_string(kPileChips)}}) +
        "\n\n";
    text += ReportLine(Text("Vitória do 1º jogador:"), Exactly(odds.player1Wins, decimalSeparator));
    text += ReportLine(Text("Vitória do 2º jogador:"), Exactly(odds.player2Wins, decimalSeparator));
    text += ReportLine(Text("Número esperado de lançamentos:"), Exactly(odds.expectedThrows, decimalSeparator));
    text += ReportLine(Text("Reserva entregue ao 2º jogador:"), Exactly(odds.reserveHandedOut, decimalSeparator));
    text += ReportLine(Filled(Text("Um jogador acaba com mais de {grid} fichas:"), {{"grid", grid}}),
                 Exactly(odds.overGrid, decimalSeparator));
    text += Filled(Text("(cada grelha tem {grid} casas: as fichas a mais contam para o resultado, mas não se veem)"),
                   {{"grid", grid}}) +
            "\n";
    text += "\n" + Text("Número de lançamentos de uma partida:") + "\n";
    // One line per entry, in the order the distribution holds them; nothing is sorted here.
    for (const lab::ThrowsOdds& entry : odds.throwsDistribution)
        text += ReportLine(Filled(Text("  {throws} lançamentos:"), {{"throws", std::to_string(entry.throws)}}),
                     Exactly(entry.probability, decimalSeparator));
    return text;
}

std::string AnalysisJson(const lab::MatchOdds& odds)
{
    ui::JsonWriter json;
    json.BeginObject();
    ExactField(json, "player1_win", "player1_win_probability", odds.player1Wins);
    ExactField(json, "player2_win", "player2_win_probability", odds.player2Wins);
    ExactField(json, "expected_throws_fraction", "expected_throws", odds.expectedThrows);
    // JSON keys must be strings, so each count of throws is written as text. Two objects with the
    // same keys follow each other, first the chance as a number and then as its fraction, so a
    // reader can match them key by key.
    json.Key("throws_distribution").BeginObject();
    for (const lab::ThrowsOdds& entry : odds.throwsDistribution)
        json.Field(std::to_string(entry.throws), entry.probability.Value());
    json.EndObject();
    json.Key("throws_distribution_fractions").BeginObject();
    for (const lab::ThrowsOdds& entry : odds.throwsDistribution)
        json.Field(std::to_string(entry.throws), FractionText(entry.probability));
    json.EndObject();
    ExactField(json, "reserve_fraction", "reserve_probability", odds.reserveHandedOut);
    ExactField(json, "over_grid_fraction", "over_grid_probability", odds.overGrid);
    json.EndObject();
    return json.Text() + "\n";
}

// Both simulation forms call this, so the text and the JSON cannot disagree about the interval.
lab::Interval Player1Interval(const SimulationReport& report)
{
    return lab::WilsonInterval95(report.tally.player1Wins, report.tally.matches);
}

std::string SimulationText(const SimulationReport& report, std::string_view decimalSeparator)
{
    const lab::SimulationTally& tally = report.tally;
    const auto frequency = [&](std::uint64_t count) { return Frequency(tally, count, decimalSeparator); };
    const lab::Interval interval = Player1Interval(report);

    std::string text = Filled(Text("Simulação de {matches} (semente {seed})"),
                              {{"matches", ui::MatchesText(tally.matches)}, {"seed", FormatNumber(report.seed)}}) +
                       "\n\n";
    const auto wins = [&](std::uint64_t count) { return FormatNumber(count) + " (" + frequency(count) + ")"; };
    text += ReportLine(Text("Vitórias do 1º jogador:"), wins(tally.player1Wins));
    text += ReportLine(Text("Vitórias do 2º jogador:"), wins(tally.player2Wins));
    text += ReportLine(Text("Média de lançamentos por partida:"), Rounded(MeanThrows(tally), 4, decimalSeparator));
    text += ReportLine(Text("Reserva entregue:"), ui::MatchesText(tally.reserveHandedOut) + " (" +
                                                      frequency(tally.reserveHandedOut) + ")");
    return text + IntervalLines(interval, report.player1Exact.Value(), decimalSeparator);
}

std::string SimulationJson(const SimulationReport& report)
{
    const lab::SimulationTally& tally = report.tally;
    // Divides as doubles, since 465 / 1000 in whole numbers would be 0 and not 0.465.
    const auto share = [&](std::uint64_t count) {
        return static_cast<double>(count) / static_cast<double>(tally.matches);
    };
    ui::JsonWriter json;
    json.BeginObject()
        .Field("matches", tally.matches)
        .Field("seed", report.seed)
        .Field("player1_wins", tally.player1Wins)
        .Field("player2_wins", tally.player2Wins)
        .Field("player1_frequency", share(tally.player1Wins))
        .Field("player2_frequency", share(tally.player2Wins))
        .Field("mean_throws", MeanThrows(tally))
        .Field("reserve_handed_out", tally.reserveHandedOut);
    // Goes in before EndObject, because these fields belong to the same object as the counts.
    IntervalFields(json, Player1Interval(report), FractionText(report.player1Exact), report.player1Exact.Value());
    json.EndObject();
    return json.Text() + "\n";
}

} // namespace tarvelo::cli
