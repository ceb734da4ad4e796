/*
 * Appends the rule section's parts to view.sections in a fixed order: heading, controls, odds,
 * throws, simulation and ranking. The helpers share no state: they turn parts of one RuleChoice
 * into controls, sentences or tables, passing the catalogue's texts through Text and filling
 * placeholders with Filled. When choice.read holds a GameRule, the figures come from choice.odds
 * and, after a simulation, choice.run. When it holds a message instead, the same part names follow
 * in the same order with empty contents, so the shape of the section does not depend on what was
 * typed.
 */
#include "ui/rule_section.h"

#include "core/results.h"
#include "lab/confidence_interval.h"
#include "ui/percent_text.h"
#include "ui/rule_names.h"
#include "ui/rule_texts.h"

#include <cmath>
#include <string>
#include <utility>

namespace tarvelo::ui {
namespace {

namespace names = lab_window;

// The order of the calls is the order of the parts in the view. The content is taken by value and
// moved in, so a caller that has built a large table gives it up with std::move.
void Add(LabView& view, const char* name, LabSectionContent content)
{
    view.sections.push_back({name, std::move(content)});
}

// The text goes into the field as held in the choice, neither parsed nor checked here, so an entry
// that reads as no rule still stands there to be corrected.
LabControl Field(const char* name, std::string_view caption, const std::string& text)
{
    return {.kind = LabControlKind::Field, .name = name, .caption = Text(caption), .text = text};
}

// Unlike Field, this takes a caption already passed through Text and filled, because some captions
// carry numbers. The accessible name stays empty unless the caller gives one.
LabControl Button(const char* name, std::string caption, std::string accessibleName = {})
{
    return {.kind = LabControlKind::Button, .name = name, .caption = std::move(caption),
            .accessibleName = std::move(accessibleName)};
}

// Fills the limits into both sentences that quote them, the one over the fields and the one over
// the search, so the two cannot disagree. The numbers come from the constants, not from the
// catalogue's text.
std::string Ranges(std::string_view text)
{
    return Filled(Text(text), {{"menor", std::to_string(kSmallestLabPile)},
                         {"maior", std::to_string(kLargestRulePile)},
                         {"ganho", std::to_string(kLargestRuleGain)}});
}

// Reads the raw fields, the difference bits and the reserve flag rather than a GameRule, so the
// controls can be drawn even when the fields hold no rule.
void AddControls(LabView& view, const RuleChoice& choice)
{
    Add(view, names::kRuleRow,
        LabControls{Ranges(kRuleFieldsSentence),
                    {Field(names::kRulePile, kRulePileName, choice.fields.pile),
                     Field(names::kRuleFirstGain, kRuleFirstGainName, choice.fields.firstGain),
                     Field(names::kRuleSecondGain, kRuleSecondGainName, choice.fields.secondGain)}});
    LabControls differences{Text(kRuleDifferencesSentence), {}};
    // Bit d of choice.differences is set when difference d gives the throw to the first player:
    // with the value 7, buttons 0, 1 and 2 say "1º" and the rest "2º". The loop also indexes
    // kRuleDifference, which has six names, so kLargestDifference may not pass 5 without more
    // names there.
    for (int difference = 0; difference <= kLargestDifference; ++difference) {
        // Translators: the player a difference gives the throw to, in "{diferenca}: {jogador}" and
        // "Diferença {diferenca}: dá o lançamento ao {jogador} jogador".
        const std::string player = ((choice.differences >> difference) & 1u) != 0 ? Text("1º") : Text("2º");
        const std::string number = std::to_string(difference);
        differences.controls.push_back(
            Button(names::kRuleDifference[difference],
                   Filled(Text(kRuleDifferenceCaption), {{"diferenca", number}, {"jogador", player}}),
                   Filled(Text(kRuleDifferenceName), {{"diferenca", number}, {"jogador", player}})));
    }
    // The caption tells the state the choice is in now, not what a press would change it to.
    differences.controls.push_back(Button(
        names::kRuleReserve, Text(choice.reserve ? kRuleWithReserveCaption : kRuleWithoutReserveCaption)));
    differences.controls.push_back(Button(names::kRuleOfTheGame, Text(kRuleOfTheGameCaption)));
    Add(view, names::kRuleDifferencesRow, std::move(differences));
}

// The fraction becomes a double only here, for showing; tests for fairness or for zero use the
// exact value instead.
std::string Percent(const lab::BigFraction& fraction, std::string_view separator)
{
    return PercentText(fraction.Value(), separator);
}

void AddOdds(LabView& view, const GameRule& rule, const lab::RuleOdds& odds, std::string_view separator)
{
    const auto share = [&](const lab::BigFraction& fraction) { return Percent(fraction, separator); };
    const std::string verdict =
        FairnessSentence(odds.player1Wins, odds.player2Wins, odds.draws, odds.ExactlyFair(), separator);
    // Rounds to two decimals before formatting: 7.4567 becomes 745.67, then 746, then 7.46.
    // Nothing is lost to the reader, as the exact fraction stands in the same sentence.
    const double expected = std::round(odds.expectedThrows.Value() * 100) / 100;
    Add(view, names::kRuleLines,
        LabSentences{{Filled(Text(kRuleChosen), {{"regra", RuleText(rule)}}), verdict,
                      Filled(Text(kRuleExpectedThrows), {{"lancamentos", FormatNumber(expected, separator)},
                                                   {"fracao", odds.expectedThrows.Text()}})}});

    LabTable table;
    table.caption = Text(kRuleOddsCaption);
    for (const std::string_view column : kRuleOddsColumns)
        table.columns.push_back(Text(column));
    // Paired by index with kRuleOddsRows, so the two lists must keep the same order and length; a
    // swap would put a chance under the wrong label.
    const lab::BigFraction* figures[] = {&odds.player1Wins, &odds.player2Wins, &odds.draws, &odds.reserveHandedOut};
    for (std::size_t i = 0; i < std::size(figures); ++i)
        table.rows.push_back({Text(kRuleOddsRows[i]), figures[i]->Text(), share(*figures[i])});
    Add(view, names::kRuleOdds, std::move(table));
}

// The simulated counts are a third column, present only once choice.run is set. Heading and cells
// test the same condition, so that rows stay as wide as the heading.
void AddThrows(LabView& view, const lab::RuleOdds& odds, const RuleChoice& choice, std::string_view separator)
{
    LabTable table;
    table.caption = Text(kRuleThrowsCaption);
    for (const std::string_view column : kRuleThrowsColumns)
        if (choice.run || column != kRuleThrowsColumns[2])
            table.columns.push_back(Text(column));
    for (const lab::RuleThrowsOdds& entry : odds.throwsDistribution) {
        // Leaves out numbers of throws that cannot happen. The test is on the exact numerator, so
        // a very rare number keeps its row even if its percentage rounds to zero.
        if (entry.probability.numerator.IsZero())
            continue;
        std::vector<std::string> row{FormatNumber(entry.throws), Percent(entry.probability, separator)};
        // The tally is indexed by the number of throws itself, not by the row, so it must reach
        // the largest number that has a chance above zero.
        if (choice.run)
            row.push_back(FormatNumber(choice.run->tally.matchesByThrows[static_cast<std::size_t>(entry.throws)]));
        table.rows.push_back(std::move(row));
    }
    Add(view, names::kRuleThrows, std::move(table));
}

// The button offers kRuleSimulatedMatches, while the sentences use the matches the tally really
// holds. Before a run the part for the sentences is still added, with no lines.
void AddRun(LabView& view, const lab::RuleOdds& odds, const RuleChoice& choice, std::string_view separator)
{
    const std::string matches = MatchesText(kRuleSimulatedMatches);
    Add(view, names::kRuleRunRow,
        LabControls{Text(kRuleRunSentence),
                    {Button(names::kRuleRun, Filled(Text(kRuleRunCaption), {{"partidas", matches}}))}});
    LabSentences found;
    if (choice.run) {
        const lab::RuleTally& tally = choice.run->tally;
        const auto share = [&](std::uint64_t count) { return PercentText(count, tally.matches, separator); };
        found.lines.push_back(Filled(Text(kRuleRunFound), {{"partidas", MatchesText(tally.matches)},
                                                     {"semente", FormatNumber(choice.run->seed)},
                                                     {"p1", share(tally.player1Wins)},
                                                     {"p2", share(tally.player2Wins)},
                                                     {"empates", share(tally.draws)}}));
        // The interval is built round the simulated share, and the exact chance is then looked for
        // in it. For example, 5000 wins in 10000 matches give about 49.02% to 50.98%: an exact
        // chance of 50.5% lies inside, one of 52% outside.
        const lab::Interval interval = lab::WilsonInterval95(tally.player1Wins, tally.matches);
        const double exact = odds.player1Wins.Value();
        found.lines.push_back(Filled(Text(interval.Contains(exact) ? kRuleRunInside : kRuleRunOutside),
                                     {{"exato", PercentText(exact, separator)},
                                      {"de", PercentText(interval.low, separator)},
                                      {"ate", PercentText(interval.high, separator)}}));
    }
    Add(view, names::kRuleRunLines, std::move(found));
}

// Rows keep the order of choice.fairest, and the caption promises the fairest first, so the list
// must arrive sorted. An empty list leaves a table with headings alone.
void AddFairest(LabView& view, const RuleChoice& choice, std::string_view separator)
{
    Add(view, names::kRuleFairestRow,
        LabControls{Ranges(kRuleFairestSentence),
                    {Button(names::kRuleFindFairest, Text(kRuleFindFairestCaption))}});
    LabTable table;
    table.caption = Text(kRuleFairestCaption);
    for (const std::string_view column : kRuleFairestColumns)
        table.columns.push_back(Text(column));
    for (const lab::RankedRule& ranked : choice.fairest)
        table.rows.push_back({RuleText(ranked.rule), Percent(ranked.player1Wins, separator),
                              Percent(ranked.player2Wins, separator), Text(ranked.exactlyFair ? kYes : kNo)});
    Add(view, names::kRuleFairest, std::move(table));
}

} // namespace

void AddRuleSection(LabView& view, const RuleChoice& choice, std::string_view decimalSeparator)
{
    Add(view, names::kRuleHeading, LabHeading{Text(kRuleSectionHeading)});
    AddControls(view, choice);
    // The variant holds either the rule or the sentence that refuses the fields. With a rule,
    // choice.odds is dereferenced unchecked, so whoever fills the choice must set both together.
    if (const auto* rule = std::get_if<GameRule>(&choice.read)) {
        AddOdds(view, *rule, *choice.odds, decimalSeparator);
        AddThrows(view, *choice.odds, choice, decimalSeparator);
        AddRun(view, *choice.odds, choice, decimalSeparator);
        AddFairest(view, choice, decimalSeparator);
        return;
    }
    // Fields that hold no rule: the sentence says why, and the same parts
    // stay in their places, empty.
    Add(view, names::kRuleLines, LabSentences{{std::get<std::string>(choice.read)}});
    for (const char* name : {names::kRuleOdds, names::kRuleThrows})
        Add(view, name, LabTable{});
    Add(view, names::kRuleRunRow, LabControls{});
    Add(view, names::kRuleRunLines, LabSentences{});
    Add(view, names::kRuleFairestRow, LabControls{});
    Add(view, names::kRuleFairest, LabTable{});
}

} // namespace tarvelo::ui
