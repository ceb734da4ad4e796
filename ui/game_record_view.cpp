/*
 * Sets the counts of one game beside the exact odds, in two tables and a heading over them. Each
 * table adds up its own counts first and stays empty when they come to zero, so one can have rows
 * while the other has none, and no percentage is taken of a zero total. The heading has text as
 * soon as either table has rows.
 */
#include "ui/game_record_view.h"

#include "core/results.h"
#include "lab/throw_pairs.h"
#include "core/texts.h"
#include "ui/game_record_texts.h"
#include "ui/lab_names.h"
#include "ui/percent_text.h"

#include <cstdlib>
#include <numeric>

namespace tarvelo::ui {
namespace {

namespace names = lab_window;
namespace texts = game_record_texts;

// Both parts are cast to unsigned, which holds only for a fraction that is not negative, as a
// probability is.
std::string ExactPercent(const lab::Fraction& chance, std::string_view separator)
{
    return PercentText(static_cast<std::uint64_t>(chance.numerator), static_cast<std::uint64_t>(chance.denominator),
                       separator);
}

LabTable MatchLengths(const lab::MatchOdds& odds, const ThrowsRecord& record, std::string_view separator)
{
    LabTable table;
    const std::uint64_t matches = std::accumulate(record.matchesByThrows.begin(), record.matchesByThrows.end(),
                                                  std::uint64_t{0});
    if (matches == 0)
        return table;
    table.caption = Text(texts::kLengthsCaption);
    table.columns = {Text(texts::kThrowsColumn), Text(texts::kExactColumn), Text(texts::kGameMatchesColumn),
                     Text(texts::kGameShareColumn)};
    for (const lab::ThrowsOdds& entry : odds.throwsDistribution) {
        // A number of throws that no match can last gets no row.
        if (entry.probability.numerator == 0)
            continue;
        // The number of throws is itself the index, so the record must reach as far as the longest
        // match the odds allow.
        const std::uint64_t played = record.matchesByThrows[static_cast<std::size_t>(entry.throws)];
        table.rows.push_back({FormatNumber(entry.throws), ExactPercent(entry.probability, separator),
                              FormatNumber(played), PercentText(played, matches, separator)});
    }
    return table;
}

LabTable Differences(const ThrowsRecord& record, std::string_view separator)
{
    LabTable table;
    const std::uint64_t throws = std::accumulate(record.throwsByDifference.begin(), record.throwsByDifference.end(),
                                                 std::uint64_t{0});
    if (throws == 0)
        return table;
    // The exact chance of each difference is its share of the 36 pairs.
    std::array<int, kDieFaces> pairs{};
    // Counts the pairs behind each difference. The order of the dice does not matter: 5 and 2,
    // like 2 and 5, add one to difference 3. Faces differ by at most one less than their number,
    // so the index stays inside the array.
    for (const lab::ThrowPair& pair : lab::ThrowPairs())
        ++pairs[static_cast<std::size_t>(std::abs(pair.die1 - pair.die2))];
    table.caption = Text(texts::kDifferencesCaption);
    table.columns = {Text(texts::kDifferenceColumn), Text(texts::kExactChanceColumn), Text(texts::kExactColumn),
                     Text(texts::kGameThrowsColumn), Text(texts::kGameShareColumn)};
    for (std::size_t difference = 0; difference < pairs.size(); ++difference) {
        const std::uint64_t thrown = record.throwsByDifference[difference];
        const auto share = static_cast<std::uint64_t>(pairs[difference]);
        // The chance is left over all the pairs, not reduced: difference 1 reads 10/36 rather than
        // 5/18, and the first numbers of the column add up to 36.
        table.rows.push_back({FormatNumber(difference),
                              Filled(Text(texts::kChance), {{"pares", FormatNumber(share)},
                                                      {"todos", FormatNumber(lab::kFacePairs)}}),
                              PercentText(share, lab::kFacePairs, separator), FormatNumber(thrown),
                              PercentText(thrown, throws, separator)});
    }
    return table;
}

} // namespace

std::vector<LabSection> GameRecordSections(const LabFacts& facts, std::string_view separator)
{
    // Stands in for the record when there is no game: its zero counts leave both tables empty,
    // with no separate case for it.
    const ThrowsRecord none{};
    const ThrowsRecord& record = facts.gameRecord ? *facts.gameRecord : none;
    LabTable lengths = MatchLengths(facts.odds, record, separator);
    LabTable differences = Differences(record, separator);
    // Worked out before the tables are moved into the list below, while their rows can still be
    // looked at.
    const bool shown = !lengths.rows.empty() || !differences.rows.empty();
    return {
        {names::kGameRecordHeading, LabHeading{shown ? Text(texts::kHeading) : "", true}},
        {names::kGameMatchLengths, std::move(lengths)},
        {names::kGameDifferences, std::move(differences)},
    };
}

} // namespace tarvelo::ui
