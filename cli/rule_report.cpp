/*
 * Reports on matches played under a chosen rule: the exact odds, a simulated run, and a ranked
 * list of rules close to fair. Each comes as text, with the caller's separator, and as a JSON
 * object. The rule is written through ui::RuleText in the text and through RuleField in the JSON,
 * so each report names the rule its figures belong to. Draws have their own figures in the odds
 * and the simulation, so the two players' wins need not add up to the whole. Odds, tallies and
 * ranking arrive ready; only shares, means and the interval are worked out here.
 */
#include "cli/rule_report.h"

#include "cli/report_line.h"
#include "core/results.h"
#include "lab/confidence_interval.h"
#include "ui/json_writer.h"
#include "ui/lab_view.h"
#include "ui/rule_texts.h"

namespace tarvelo::cli {
namespace {

std::string Exactly(const lab::BigFraction& fraction, std::string_view decimalSeparator)
{
    return FormatNumber(fraction.Value(), decimalSeparator) + " (" + fraction.Text() + ")";
}

void ExactField(ui::JsonWriter& json, std::string_view fractionKey, std::string_view numberKey,
                const lab::BigFraction& fraction)
{
    json.Field(fractionKey, fraction.Text()).Field(numberKey, fraction.Value());
}

// Writes a whole object under the key rule, so the writer must be inside an open object; it is
// left there, ready for the next field.
void RuleField(ui::JsonWriter& json, const GameRule& rule)
{
    json.Key("rule").BeginObject().Field("pile_chips", rule.pileChips);
    json.Key("first_player_differences").BeginArray();
    // The set is spelled out as a list in rising order by asking about each difference in turn, so
    // a rule that takes 0 and 2 gives [0,2] and one that takes none gives an empty array.
    for (int difference = 0; difference <= kLargestDifference; ++difference)
        if (rule.FirstPlayerTakes(difference))
            json.Number(difference);
    json.EndArray()
        .Field("first_gain", rule.firstGain)
        .Field("second_gain", rule.secondGain)
        .Field("reserve", rule.reserve)
        .EndObject();
}

std::string Share(std::uint64_t count, std::uint64_t of, std::string_view decimalSeparator)
{
    return FormatFrequency(static_cast<std::int64_t>(count), static_cast<std::int64_t>(of), decimalSeparator);
}

} // namespace

std::string RuleAnalysisText(const GameRule& rule, const lab::RuleOdds& odds, std::string_view decimalSeparator)
{
    std::string text =
        Filled(Text("Probabilidades exatas de uma partida com a regra: {rule}"), {{"rule", ui::RuleText(rule)}}) +
        "\n\n";
    text += ReportLine(Text("Vitória do 1º jogador:"), Exactly(odds.player1Wins, decimalSeparator));
    text += ReportLine(Text("Vitória do 2º jogador:"), Exactly(odds.player2Wins, decimalSeparator));
    text += ReportLine(Text("Empate:"), Exactly(odds.draws, decimalSeparator));
    text += ReportLine(Text("Número esperado de lançamentos:"), Exactly(odds.expectedThrows, decimalSeparator));
    text += ReportLine(Text("Reserva entregue:"), Exactly(odds.reserveHandedOut, decimalSeparator));
    // ExactlyFair is asked of the odds themselves and handed over with the three chances, the same
    // answer the JSON gives as exactly_fair.
    text += "\n" + ui::FairnessSentence(odds.player1Wins, odds.player2Wins, odds.draws, odds.ExactlyFair(), decimalSeparator) + "\n";
    text += "\n" + Text("Número de lançamentos de uma partida:") + "\n";
    for (const lab::RuleThrowsOdds& entry : odds.throwsDistribution)
        text += ReportLine(Filled(Text("  {throws} lançamentos:"), {{"throws", std::to_string(entry.throws)}}),
                           Exactly(entry.probability, decimalSeparator));
    return text;
}

std::string RuleAnalysisJson(const GameRule& rule, const lab::RuleOdds& odds)
{
    ui::JsonWriter json;
    json.BeginObject();
    RuleField(json, rule);
    ExactField(json, "player1_win", "player1_win_probability", odds.player1Wins);
    ExactField(json, "player2_win", "player2_win_probability", odds.player2Wins);
    ExactField(json, "draw", "draw_probability", odds.draws);
    json.Field("exactly_fair", odds.ExactlyFair());
    ExactField(json, "expected_throws_fraction", "expected_throws", odds.expectedThrows);
    // The same throws are walked twice: one object holds decimals, the next the exact fractions,
    // under equal keys. A reader that needs no exactness can take the first alone.
    json.Key("throws_distribution").BeginObject();
    for (const lab::RuleThrowsOdds& entry : odds.throwsDistribution)
        json.Field(std::to_string(entry.throws), entry.probability.Value());
    json.EndObject();
    json.Key("throws_distribution_fractions").BeginObject();
    for (const lab::RuleThrowsOdds& entry : odds.throwsDistribution)
        json.Field(std::to_string(entry.throws), entry.probability.Text());
    json.EndObject();
    ExactField(json, "reserve_fraction", "reserve_probability", odds.reserveHandedOut);
    json.EndObject();
    return json.Text() + "\n";
}

std::string RuleSimulationText(const RuleSimulationReport& report, std::string_view decimalSeparator)
{
    // The count of matches divides the shares and the mean below, so it must not be 0.
    const lab::RuleTally& tally = report.tally;
    // Shares are of all matches, draws included, so before rounding the three outcomes' shares add
    // up to 1 when their counts add up to matches.
    const auto counted = [&](std::uint64_t count) {
        return FormatNumber(count) + " (" + Share(count, tally.matches, decimalSeparator) + ")";
    };
    // Draws count as matches not won: with 400 wins, 100 draws and 500 losses the interval lies
    // around 0.4, not around 400 of 900. player1Exact must be measured the same way for the
    // comparison to mean anything.
    const lab::Interval interval = lab::WilsonInterval95(tally.player1Wins, tally.matches);
    std::string text = Filled(Text("Simulação de {matches} (semente {seed}) com a regra: {rule}"),
                              {{"matches", ui::MatchesText(tally.matches)},
                               {"seed", FormatNumber(report.seed)},
                               {"rule", ui::RuleText(report.rule)}}) +
                       "\n\n";
    text += ReportLine(Text("Vitórias do 1º jogador:"), counted(tally.player1Wins));
    text += ReportLine(Text("Vitórias do 2º jogador:"), counted(tally.player2Wins));
    text += ReportLine(Text("Empates:"), counted(tally.draws));
    text += ReportLine(Text("Média de lançamentos por partida:"),
                       Rounded(static_cast<double>(tally.throws) / static_cast<double>(tally.matches), 4,
                               decimalSeparator));
    text += ReportLine(Text("Reserva entregue:"), counted(tally.reserveHandedOut));
    return text + IntervalLines(interval, report.player1Exact.Value(), decimalSeparator);
}

std::string RuleSimulationJson(const RuleSimulationReport& report)
{
    const lab::RuleTally& tally = report.tally;
    // In doubles, 1 win in 4 matches is 0.25; in whole numbers it would be 0. A run of 0 matches
    // has no share, so matches must be above 0.
    const auto share = [&](std::uint64_t count) {
        return static_cast<double>(count) / static_cast<double>(tally.matches);
    };
    ui::JsonWriter json;
    json.BeginObject();
    RuleField(json, report.rule);
    json.Field("matches", tally.matches)
        .Field("seed", report.seed)
        .Field("player1_wins", tally.player1Wins)
        .Field("player2_wins", tally.player2Wins)
        .Field("draws", tally.draws)
        .Field("player1_frequency", share(tally.player1Wins))
        .Field("player2_frequency", share(tally.player2Wins))
        .Field("mean_throws", static_cast<double>(tally.throws) / static_cast<double>(tally.matches))
        .Field("reserve_handed_out", tally.reserveHandedOut);
    IntervalFields(json, lab::WilsonInterval95(tally.player1Wins, tally.matches), report.player1Exact.Text(),
                   report.player1Exact.Value());
    json.EndObject();
    return json.Text() + "\n";
}

std::string FairRulesText(const lab::RuleSearch& search, const std::vector<lab::RankedRule>& ranked,
                          std::string_view decimalSeparator)
{
    std::string text = Filled(Text("As regras mais perto de um jogo justo, com pilhas de {smallest} a {largest} fichas e "
                                   "ganhos de 1 a {gain} fichas:"),
                              {{"smallest", std::to_string(search.smallestPile)},
                               {"largest", std::to_string(search.largestPile)},
                               {"gain", std::to_string(kLargestRuleGain)}}) +
                       "\n\n";
    // The rules are listed in the order of ranked, which is not sorted or cut here, so the caller
    // decides both. With none, the heading stands alone.
    for (const lab::RankedRule& entry : ranked) {
        // FairnessSentence takes a chance of a draw, and each rule is given a default-constructed
        // one here rather than a figure from its entry.
        const lab::BigFraction draws{};
        text += "- " + ui::RuleText(entry.rule) + "\n  " +
                ui::FairnessSentence(entry.player1Wins, entry.player2Wins, draws, entry.exactlyFair, decimalSeparator) +
                " (" + entry.player1Wins.Text() + ")\n";
    }
    return text;
}

std::string FairRulesJson(const lab::RuleSearch& search, const std::vector<lab::RankedRule>& ranked)
{
    ui::JsonWriter json;
    json.BeginObject()
        .Field("smallest_pile", search.smallestPile)
        .Field("largest_pile", search.largestPile)
        .Key("rules")
        .BeginArray();
    // Each rule is an object of its own in the array, opened and closed within the loop; RuleField
    // nests a second one inside it.
    for (const lab::RankedRule& entry : ranked) {
        json.BeginObject();
        RuleField(json, entry.rule);
        ExactField(json, "player1_win", "player1_win_probability", entry.player1Wins);
        ExactField(json, "player2_win", "player2_win_probability", entry.player2Wins);
        json.Field("exactly_fair", entry.exactlyFair).EndObject();
    }
    json.EndArray().EndObject();
    return json.Text() + "\n";
}

} // namespace tarvelo::cli
