#include "ui/lab_csv.h"

#include "core/results.h"
#include "ui/csv_text.h"
#include "lab/tally_verdict.h"

#include <cstdint>
#include <initializer_list>

namespace tarvelo::ui {
namespace {

std::string FractionText(const lab::Fraction& fraction)
{
    const lab::Fraction reduced = fraction.Reduced();
    return FormatNumber(reduced.numerator) + "/" + FormatNumber(reduced.denominator);
}

void ExactRows(Csv& csv, const lab::MatchOdds& odds)
{
    const auto exact = [&](const char* name, const lab::Fraction& fraction) {
        csv.Row({name, csv.Decimal(fraction.Value()), FractionText(fraction)});
    };
    exact("probabilidade de o 1º jogador ganhar", odds.player1Wins);
    exact("probabilidade de o 2º jogador ganhar", odds.player2Wins);
    exact("número esperado de lançamentos", odds.expectedThrows);
    exact("probabilidade de a reserva ir para o 2º jogador", odds.reserveHandedOut);
    exact("probabilidade de um jogador passar das casas da grelha", odds.overGrid);
}

void ThrowsSection(Csv& csv, const lab::MatchOdds& odds, const lab::SimulationTally* tally)
{
    if (tally)
        csv.Row({"lançamentos", "probabilidade exata", "fração exata", "partidas simuladas", "frequência simulada"});
    else
        csv.Row({"lançamentos", "probabilidade exata", "fração exata"});
    for (const lab::ThrowsOdds& entry : odds.throwsDistribution) {
        if (entry.probability.numerator == 0)
            continue;
        const std::string throws = FormatNumber(entry.throws);
        const std::string value = csv.Decimal(entry.probability.Value());
        if (tally) {
            const std::uint64_t matches = tally->matchesByThrows[static_cast<std::size_t>(entry.throws)];
            csv.Row({throws, value, FractionText(entry.probability), FormatNumber(matches),
                     csv.Share(matches, tally->matches)});
        } else {
            csv.Row({throws, value, FractionText(entry.probability)});
        }
    }
}

} // namespace

char CsvFieldSeparator(std::string_view decimalSeparator)
{
    return decimalSeparator == "," ? ';' : ',';
}

std::string AnalysisCsv(const lab::MatchOdds& odds, std::string_view decimalSeparator)
{
    Csv csv(decimalSeparator);
    csv.Row({"grandeza", "valor", "fração exata"});
    ExactRows(csv, odds);
    csv.EndSection();
    ThrowsSection(csv, odds, nullptr);
    return csv.Written();
}

std::string SimulationCsv(const lab::MatchOdds& odds, const SimulationRun& run, std::string_view decimalSeparator)
{
    const lab::SimulationTally& tally = run.result.tally;
    const lab::TallyVerdict verdict = lab::JudgeTally(tally.player1Wins, tally.matches);
    Csv csv(decimalSeparator);
    csv.Row({"grandeza", "valor", "fração exata"});
    csv.Row({"partidas simuladas", FormatNumber(tally.matches), ""});
    csv.Row({"semente", FormatNumber(run.seed), ""});
    csv.Row({"vitórias do 1º jogador", FormatNumber(tally.player1Wins), ""});
    csv.Row({"vitórias do 2º jogador", FormatNumber(tally.player2Wins), ""});
    csv.Row({"frequência das vitórias do 1º jogador", csv.Decimal(verdict.frequency), ""});
    csv.Row({"intervalo de 95%: limite inferior", csv.Decimal(verdict.interval.low), ""});
    csv.Row({"intervalo de 95%: limite superior", csv.Decimal(verdict.interval.high), ""});
    csv.Row({"média de lançamentos por partida", csv.Share(tally.throws, tally.matches), ""});
    csv.Row({"partidas com a reserva entregue", FormatNumber(tally.reserveHandedOut), ""});
    ExactRows(csv, odds);
    csv.EndSection();
    ThrowsSection(csv, odds, &tally);
    csv.EndSection();
    csv.Row({"partidas", "vitórias do 1º jogador", "frequência"});
    for (const lab::FrequencyPoint& point : run.result.points)
        csv.Row({FormatNumber(point.matches), FormatNumber(point.player1Wins),
                 csv.Share(point.player1Wins, point.matches)});
    return csv.Written();
}

} // namespace tarvelo::ui
