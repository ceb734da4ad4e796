/*
 * Turns the class's groups into the lab's sections and holds the rules for naming, replacing and
 * removing a group. ClassGroupsSections judges the groups once and builds the table, the pooled
 * sentences and the picture from that one judgement, so the three agree. No state is kept here:
 * the functions return new values, and storing a changed list is left to the caller. A group is
 * known by its name when it joins but by its row when it is removed, through the button name that
 * RemoveGroupButton writes and GroupRemovedBy reads back.
 */
#include "ui/class_groups_view.h"

#include "core/results.h"
#include "ui/class_groups_plot.h"
#include "ui/class_groups_texts.h"
#include "core/texts.h"
#include "ui/lab_names.h"
#include "ui/name_in_sentence.h"
#include "ui/percent_text.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace tarvelo::ui {
namespace {

namespace names = lab_window;
namespace texts = class_groups_texts;

// Worked out from the fraction's two whole numbers, as the picture's legend does, so the column
// heading and the legend show the same percentage.
std::string ExactText(const LabFacts& facts, std::string_view separator)
{
    const lab::Fraction& exact = facts.odds.player1Wins;
    return PercentText(static_cast<std::uint64_t>(exact.numerator), static_cast<std::uint64_t>(exact.denominator),
                       separator);
}

std::string VerdictCell(lab::Leaning leaning)
{
    switch (leaning) {
    case lab::Leaning::NoMatches: return Text(texts::kNoMatchesVerdict);
    case lab::Leaning::LikeFair: return Text(texts::kLikeFairVerdict);
    case lab::Leaning::FirstWinsMore: return Text(texts::kFirstWinsMoreVerdict);
    case lab::Leaning::SecondWinsMore: return Text(texts::kSecondWinsMoreVerdict);
    }
    // Reached only by a value that none of the cases names; the cell then stays empty.
    return "";
}

// Gives eight cells in the order of GroupsTable's columns: name, matches and wins, then four that
// need a match, then the verdict. A change to one order has to be made in the other.
std::vector<std::string> Row(const lab::GroupJudgement& judged, std::string_view separator)
{
    const lab::GroupTally& tally = judged.tally;
    std::vector<std::string> row{NameInSentence(tally.name), FormatNumber(tally.matches),
                                 FormatNumber(tally.player1Wins)};
    if (!judged.verdict) {
        // With 0 matches there is no share to work out; four dashes keep the verdict in the eighth
        // column (3 + 4 + 1).
        row.insert(row.end(), 4, Text(texts::kNoMatchesCell));
    } else {
        const lab::Interval& interval = judged.verdict->interval;
        row.insert(row.end(),
                   {PercentText(tally.player1Wins, tally.matches, separator),
                    Filled(Text(texts::kInterval),
                           {{"de", PercentText(interval.low, separator)}, {"a", PercentText(interval.high, separator)}}),
                    Text(judged.verdict->fairInside ? texts::kInside : texts::kOutside),
                    Text(judged.exactInside ? texts::kInside : texts::kOutside)});
    }
    row.emplace_back(VerdictCell(judged.leaning));
    return row;
}

LabTable GroupsTable(const lab::ClassJudgement& judged, const std::string& exact, std::string_view separator)
{
    LabTable table;
    table.caption = Text(texts::kTableCaption);
    table.columns = {Text(texts::kGroupColumn),    Text(texts::kMatchesColumn), Text(texts::kWinsColumn),
                     Text(texts::kShareColumn),    Text(texts::kIntervalColumn), Text(texts::kFairColumn),
                     Filled(Text(texts::kExactColumn), {{"exata", exact}}), Text(texts::kVerdictColumn)};
    for (const lab::GroupJudgement& group : judged.groups)
        table.rows.push_back(Row(group, separator));
    // The pooled class goes after the groups, so a group's row keeps the index its remove button
    // carries.
    table.rows.push_back(Row(judged.pooled, separator));
    return table;
}

std::vector<std::string> PooledLines(const lab::GroupJudgement& pooled, const std::string& exact,
                                     std::string_view separator)
{
    // Returns before the leaning is read: the choice below names two leanings and would word
    // NoMatches as the second player winning more.
    if (!pooled.verdict)
        return {Text(texts::kPooledNoMatches)};
    const lab::GroupTally& tally = pooled.tally;
    const lab::Interval& interval = pooled.verdict->interval;
    const std::string leaning = Text(pooled.leaning == lab::Leaning::LikeFair        ? texts::kPooledLikeFair
                                     : pooled.leaning == lab::Leaning::FirstWinsMore ? texts::kPooledFirstWinsMore
                                                                                     : texts::kPooledSecondWinsMore);
    return {
        Filled(Text(texts::kPooledShare), {{"vitorias", FormatNumber(tally.player1Wins)},
                                     {"partidas", MatchesText(tally.matches)},
                                     {"percentagem", PercentText(tally.player1Wins, tally.matches, separator)}}),
        Filled(Text(texts::kPooledInterval),
               {{"de", PercentText(interval.low, separator)}, {"a", PercentText(interval.high, separator)}}),
        leaning,
        Filled(Text(pooled.exactInside ? texts::kPooledExactInside : texts::kPooledExactOutside), {{"exata", exact}}),
    };
}

// The button names carry the position, not the group: with rows 0, 1 and 2, removing row 1 makes
// the old row 2 the new row 1, so the buttons have to be built again from the changed list.
LabControls RemoveButtons(const std::vector<lab::GroupTally>& groups)
{
    LabControls row;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        row.controls.push_back({.kind = LabControlKind::Button,
                                .name = RemoveGroupButton(i),
                                .caption = Filled(Text(texts::kRemoveGroup),
                                                  {{"grupo", NameInSentence(groups[i].name)}})});
    }
    return row;
}

// "Apagar a turma", or, once it is pressed, the question and its two
// answers in its place.
LabControls ClearRow(const LabFacts& facts)
{
    // A pending question is not shown once the table is empty; with no groups, none of the three
    // buttons is shown.
    const bool asking = facts.askingToClear && !facts.groups.empty();
    const auto button = [](const char* name, std::string caption, bool shown) {
        return LabControl{.kind = LabControlKind::Button, .name = name, .caption = std::move(caption), .shown = shown};
    };
    return {asking ? Text(texts::kClearQuestion) : "",
            {button(names::kClear, Text(texts::kClear), !asking && !facts.groups.empty()),
             button(names::kClearConfirm, Text(texts::kClearConfirm), asking),
             button(names::kClearKeep, Text(texts::kClearKeep), asking)}};
}

} // namespace

ClassTally PooledClassTally(const LabFacts& facts)
{
    // Only the two counts are kept, so the pooled name is left empty.
    const lab::GroupTally pooled = lab::PooledTally(facts.groups, {});
    return {pooled.matches, pooled.player1Wins};
}

std::vector<lab::GroupTally> WithGroup(std::vector<lab::GroupTally> groups, lab::GroupTally group)
{
    // Names match only when exactly equal. With A, B and C in the table, a new B takes the second
    // place and its old counts are replaced, not added to.
    const auto same = std::find_if(groups.begin(), groups.end(),
                                   [&](const lab::GroupTally& kept) { return kept.name == group.name; });
    if (same != groups.end())
        *same = std::move(group);
    else
        groups.push_back(std::move(group));
    return groups;
}

std::string NextGroupName(const std::vector<lab::GroupTally>& groups)
{
    // Ends because the list is finite and each number gives another name. Gaps are filled first:
    // with Grupo 1 and Grupo 3 present the result is Grupo 2.
    for (std::uint64_t number = 1;; ++number) {
        std::string name = Filled(Text(texts::kNumberedGroup), {{"numero", FormatNumber(number)}});
        if (std::none_of(groups.begin(), groups.end(), [&](const lab::GroupTally& kept) { return kept.name == name; }))
            return name;
    }
}

std::string RemoveGroupButton(std::size_t row)
{
    return names::kRemoveGroup + std::to_string(row);
}

std::optional<std::size_t> GroupRemovedBy(std::string_view button)
{
    const std::string_view prefix = names::kRemoveGroup;
    if (!button.starts_with(prefix) || button.size() == prefix.size())
        return std::nullopt;
    const std::string_view digits = button.substr(prefix.size());
    std::size_t row = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), row);
    // All that follows the prefix must be one number that fits: 12 gives row 12, while 12x stops
    // early and is refused, as is a number too large for size_t. The row is not compared with the
    // table's length, which only the caller knows.
    if (error != std::errc{} || end != digits.data() + digits.size())
        return std::nullopt;
    return row;
}

std::vector<LabSection> ClassGroupsSections(const LabFacts& facts, std::string_view separator)
{
    const std::string exact = ExactText(facts, separator);
    const lab::ClassJudgement judged =
        lab::JudgeClass(facts.groups, facts.odds.player1Wins.Value(), Text(texts::kPooledName));
    // The same seven sections come back in the same order with or without groups; without them the
    // table and the picture are empty values.
    std::vector<LabSection> sections;
    sections.push_back({names::kGroupsHeading, LabHeading{Text(texts::kHeading), true}});
    sections.push_back(
        {names::kGroupRow,
         LabControls{Text(texts::kAddRowSentence),
                     {{.kind = LabControlKind::Field,
                       .name = names::kGroupName,
                       .caption = Text(texts::kGroupNameField),
                       .text = facts.fields.groupName,
                       .counts = false},
                      {.kind = LabControlKind::Button, .name = names::kAddGroup, .caption = Text(texts::kAddGroup)}}}});
    // No rows until a group joins: the pooled class alone says nothing.
    LabTable table;
    LabPlot picture;
    if (!facts.groups.empty()) {
        table = GroupsTable(judged, exact, separator);
        picture = {ClassGroupsSvg(judged, facts.odds.player1Wins, separator), Text(texts::kPictureTitle),
                   Text(texts::kPictureDescription)};
    }
    sections.push_back({names::kGroups, std::move(table)});
    sections.push_back({names::kRemoveGroupsRow, RemoveButtons(facts.groups)});
    // Three cases: no groups, groups without a match, and the four sentences of a pooled verdict.
    sections.push_back({names::kPooledLines,
                        LabSentences{facts.groups.empty() ? std::vector<std::string>{Text(texts::kNoGroups)}
                                                          : PooledLines(judged.pooled, exact, separator)}});
    sections.push_back({names::kGroupsPlot, std::move(picture)});
    sections.push_back({names::kClearRow, ClearRow(facts)});
    return sections;
}

} // namespace tarvelo::ui
