/*
 * Writes the lab's numbers as CSV, once for the exact odds alone and once for a simulation beside
 * them. Both go through ExactRows and ThrowsSection, so a change there shows in both. EndSection
 * is called between sections, not after the last one.
 */
#include "ui/lab_csv.h"

#include "core/results.h"
#include "ui/csv_text.h"
#include "core/texts.h"
#include "lab/tally_verdict.h"

#include <cstdint>
#include <initializer_list>

namespace tarvelo::ui {
namespace {

// The fraction in lowest terms, so 24/36 is written as 2/3.
std::string FractionText(const lab::Fraction& fraction)
{
    const lab::Fraction reduced = fraction.Reduced();
    return FormatNumber(reduced.numerator) + "/" + FormatNumber(reduced.denominator);
}

// Adds its rows to the section already open, under the three headings its caller has written:
// name, value, exact fraction.
void ExactRows(Csv& csv, const lab::MatchOdds& odds)
{
    const auto exact = [&](const std::string& name, const lab::Fraction& fraction) {
        csv.Row({name, csv.Decimal(fraction.Value()), FractionText(fraction)});
    };
    exact(Text("probabilidade de o 1º jogador ganhar"), odds.player1Wins);
    exact(Text("probabilidade de o 2º jogador ganhar"), odds.player2Wins);
    exact(Text("número esperado de lançamentos"), odds.expectedThrows);
    exact(Text("probabilidade de a reserva ir para o 2º jogador"), odds.reserveHandedOut);
    exact(Text("probabilidade de um jogador passar das casas da grelha"), odds.overGrid);
}

// The tally may be null: then the simulated columns are left out of the heading and of the rows
// alike. The two choices must agree, or the fields would no longer stand under their headings.
void ThrowsSection(Csv& csv, const lab::MatchOdds& odds, const lab::SimulationTally* tally)
{
    if (tally)
        csv.Row({Text("lançamentos"), Text("probabilidade exata"), Text("fração exata"), Text("partidas simuladas"),
                 Text("frequência simulada")});
    else
        csv.Row({Text("lançamentos"), Text("probabilidade exata"), Text("fração exata")});
    for (const lab::ThrowsOdds& entry : odds.throwsDistribution) {
        if (entry.probability.numerator == 0)
            continue;
        const std::string throws = FormatNumber(entry.throws);
        const std::string value = csv.Decimal(entry.probability.Value());
        if (tally) {
            // The number of throws is the index, so the tally must reach the longest match with a
            // chance above zero.
            const std::uint64_t matches = tally->matchesByThrows[static_cast<std::size_t>(entry.throws)];
            csv.Row({throws, value, FractionText(entry.probability), FormatNumber(matches),
                     csv.Share(matches, tally->matches)});
        } else {
            csv.Row({throws, value, FractionText(entry.probability)});
        }
    }
}

} // namespace

// With a decimal comma, a comma between fields would cut 0,5 in two. Whatever is not exactly ","
// gets the comma.
char CsvFieldSeparator(std::string_view decimalSeparator)
{
    return decimalSeparator == "," ? ';' : ',';
}

std::string AnalysisCsv(const lab::MatchOdds& odds, std::string_view decimalSeparator)
{
    Csv csv(decimalSeparator);
    csv.Row({Text("grandeza"), Text("valor"), Text("fração exata")});
    ExactRows(csv, odds);
    csv.EndSection();
    ThrowsSection(csv, odds, nullptr);
    return csv.Written();
}

std::string SimulationCsv(const lab::MatchOdds& odds, const SimulationRun& run, std::string_view decimalSeparator)
{
    const lab::SimulationTally& tally = run.result.tally;
    // The share of wins and the limits of its interval come from one verdict, so the three rows
    // below agree with each other.
    const lab::TallyVerdict verdict = lab::JudgeTally(tally.player1Wins, tally.matches);
    Csv csv(decimalSeparator);
    csv.Row({Text("grandeza"), Text("valor"), Text("fração exata")});
    // The empty third field keeps the row as wide as its heading: a simulated count has no exact
    // fraction.
    csv.Row({Text("partidas simuladas"), FormatNumber(tally.matches), ""});
    csv.Row({Text("semente"), FormatNumber(run.seed), ""});
    csv.Row({Text("vitórias do 1º jogador"), FormatNumber(tally.player1Wins), ""});
    csv.Row({Text("vitórias do 2º jogador"), FormatNumber(tally.player2Wins), ""});
    csv.Row({Text("frequência das vitórias do 1º jogador"), csv.Decimal(verdict.frequency), ""});
    csv.Row({Text("intervalo de 95%: limite inferior"), csv.Decimal(verdict.interval.low), ""});
    csv.Row({Text("intervalo de 95%: limite superior"), csv.Decimal(verdict.interval.high), ""});
    csv.Row({Text("média de lançamentos por partida"), csv.Share(tally.throws, tally.matches), ""});
    csv.Row({Text("partidas com a reserva entregue"), FormatNumber(tally.reserveHandedOut), ""});
    // The exact values follow in the same section, with no heading of their own, so that they can
    // be read against the simulated ones above.
    ExactRows(csv, odds);
    csv.EndSection();
    ThrowsSection(csv, odds, &tally);
    csv.EndSection();
    csv.Row({Text("partidas"), Text("vitórias do 1º jogador"), Text("frequência")});
    // Each point's share is of its own matches, not of the whole run's: 30 wins at 50 matches give
    // 0.6, however long the run went on.
    for (const lab::FrequencyPoint& point : run.result.points)
        csv.Row({FormatNumber(point.matches), FormatNumber(point.player1Wins),
                 csv.Share(point.player1Wins, point.matches)});
    return csv.Written();
}

} // namespace tarvelo::ui
