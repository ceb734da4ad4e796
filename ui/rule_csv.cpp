/*
 * Writes a rule's exact odds, alone or beside a simulation, as CSV in two sections: quantities
 * first, then one row for each number of throws. Both exports share the two helpers, so the exact
 * figures come out alike in each. The simulation's own rows go ahead of the exact ones within the
 * first section, which is closed only after both.
 */
#include "ui/rule_csv.h"

#include "core/results.h"
#include "lab/tally_verdict.h"
#include "ui/csv_text.h"
#include "ui/rule_texts.h"

namespace tarvelo::ui {
namespace {

// Adds to the section the caller has opened with a three-column heading, and leaves closing it to
// the caller. Each fraction is written twice, as a decimal to calculate with and as its exact
// text.
void ExactRows(Csv& csv, const GameRule& rule, const lab::RuleOdds& odds)
{
    csv.Row({"regra", RuleText(rule), ""});
    const auto exact = [&](const char* name, const lab::BigFraction& fraction) {
        csv.Row({name, csv.Decimal(fraction.Value()), fraction.Text()});
    };
    exact("probabilidade de o 1º jogador ganhar", odds.player1Wins);
    exact("probabilidade de o 2º jogador ganhar", odds.player2Wins);
    exact("probabilidade de empate", odds.draws);
    exact("número esperado de lançamentos", odds.expectedThrows);
    exact("probabilidade de a reserva ser entregue", odds.reserveHandedOut);
}

// A null tally means exact odds only. The same test picks the heading and the rows, so both have
// three columns without a tally and five with one.
void ThrowsSection(Csv& csv, const lab::RuleOdds& odds, const lab::RuleTally* tally)
{
    if (tally)
        csv.Row({"lançamentos", "probabilidade exata", "fração exata", "partidas simuladas", "frequência simulada"});
    else
        csv.Row({"lançamentos", "probabilidade exata", "fração exata"});
    for (const lab::RuleThrowsOdds& entry : odds.throwsDistribution) {
        // A number of throws that cannot happen under this rule gets no row, in either export.
        if (entry.probability.numerator.IsZero())
            continue;
        const std::string throws = FormatNumber(entry.throws);
        const std::string value = csv.Decimal(entry.probability.Value());
        if (tally) {
            // The tally is indexed by the number of throws itself, not by the entry's position, so
            // it must reach the highest number that has a probability above zero.
            const std::uint64_t matches = tally->matchesByThrows[static_cast<std::size_t>(entry.throws)];
            csv.Row({throws, value, entry.probability.Text(), FormatNumber(matches), csv.Share(matches, tally->matches)});
        } else {
            csv.Row({throws, value, entry.probability.Text()});
        }
    }
}

} // namespace

std::string RuleAnalysisCsv(const GameRule& rule, const lab::RuleOdds& odds, std::string_view decimalSeparator)
{
    Csv csv(decimalSeparator);
    csv.Row({"grandeza", "valor", "fração exata"});
    ExactRows(csv, rule, odds);
    csv.EndSection();
    ThrowsSection(csv, odds, nullptr);
    return csv.Written();
}

std::string RuleSimulationCsv(const GameRule& rule, const lab::RuleOdds& odds, std::uint64_t seed,
                              const lab::RuleTally& tally, std::string_view decimalSeparator)
{
    // Judged over all matches, so a draw counts as a match the first player did not win.
    const lab::TallyVerdict verdict = lab::JudgeTally(tally.player1Wins, tally.matches);
    Csv csv(decimalSeparator);
    csv.Row({"grandeza", "valor", "fração exata"});
    // The empty third cell keeps simulated figures, which have no exact fraction, in line with the
    // heading's three columns.
    csv.Row({"partidas simuladas", FormatNumber(tally.matches), ""});
    csv.Row({"semente", FormatNumber(seed), ""});
    csv.Row({"vitórias do 1º jogador", FormatNumber(tally.player1Wins), ""});
    csv.Row({"vitórias do 2º jogador", FormatNumber(tally.player2Wins), ""});
    csv.Row({"empates", FormatNumber(tally.draws), ""});
    csv.Row({"frequência das vitórias do 1º jogador", csv.Decimal(verdict.frequency), ""});
    csv.Row({"intervalo de 95%: limite inferior", csv.Decimal(verdict.interval.low), ""});
    csv.Row({"intervalo de 95%: limite superior", csv.Decimal(verdict.interval.high), ""});
    // Total throws over matches: a mean rather than a proportion, so it can exceed 1, as 70 000
    // throws in 10 000 matches make 7.
    csv.Row({"média de lançamentos por partida", csv.Share(tally.throws, tally.matches), ""});
    csv.Row({"partidas com a reserva entregue", FormatNumber(tally.reserveHandedOut), ""});
    ExactRows(csv, rule, odds);
    csv.EndSection();
    ThrowsSection(csv, odds, &tally);
    return csv.Written();
}

} // namespace tarvelo::ui
