/*
 * Reads the classes' fields and builds their part of the lab's view. AddManyClasses appends the
 * sections from the state that PressClasses left: a refusal, an invitation to run, or the results
 * of the last spread. For results it computes the exact distribution once and shares it between
 * the bars and the sentences; the bars then feed both the plot and the table, so the two show the
 * same grouping. ReadClassesAsked is the way in for a run and applies the same field limits that
 * the captions display.
 */
#include "ui/classes_view.h"

#include "ui/class_groups_view.h"

#include "core/results.h"
#include "lab/class_spread.h"
#include "ui/classes_plot.h"
#include "ui/classes_texts.h"
#include "core/texts.h"
#include "ui/lab_names.h"
#include "ui/percent_text.h"

#include <algorithm>
#include <utility>

namespace tarvelo::ui {
namespace {

namespace names = lab_window;
namespace texts = classes_texts;

// Bars enough to show a class of 30 one count of wins a bar.
constexpr std::size_t kMostBars = 40;

// The name is a catalogue id, not yet translated: ReadCount passes it to Text itself when it words
// a refusal.
constexpr CountField kClassesField{texts::kClassesName, 1, kMostClasses};
constexpr CountField kMatchesField{texts::kMatchesName, 1, kMostMatchesPerClass};

std::string FieldCaption(std::string_view caption, const CountField& field)
{
    return Filled(caption, {{"menos", FormatNumber(field.fewest)}, {"mais", FormatNumber(field.most)}});
}

// A bar of a single count gives equal ends and so one number, such as 15; a bar from 15 to 16
// gives both, joined by the sentence.
std::string Range(std::string from, std::string to)
{
    return from == to ? from : Filled(Text(texts::kRange), {{"de", std::move(from)}, {"a", std::move(to)}});
}

std::vector<std::string> SpreadLines(const lab::ClassSpread& spread, const std::vector<double>& distribution,
                                     const ClassTally& ours, std::string_view separator)
{
    const std::uint64_t size = spread.matchesPerClass;
    // Both iterators are read below, so the spread must hold at least one class's wins.
    const auto [fewest, most] = std::minmax_element(spread.wins.begin(), spread.wins.end());
    const std::uint64_t fair = lab::ClassesFindingFair(spread);
    std::vector<std::string> lines{
        Filled(Text(texts::kSpread), {{"turmas", FormatNumber(spread.classes)},
                                {"partidas", MatchesText(size)},
                                {"semente", FormatNumber(spread.seed)},
                                {"menor", PercentText(*fewest, size, separator)},
                                {"maior", PercentText(*most, size, separator)}}),
        Filled(Text(texts::kFoundFair), {{"justas", FormatNumber(fair)},
                                   {"turmas", FormatNumber(spread.classes)},
                                   {"percentagem", PercentText(fair, spread.classes, separator)}}),
        Filled(Text(texts::kExactFair), {{"partidas", MatchesText(size)},
                                   {"exata", PercentText(lab::ChanceOfFindingFair(distribution), separator)}}),
    };
    // A class without matches gets no sentence, which also keeps its zero out of the percentage's
    // divisor.
    if (ours.matches > 0) {
        const std::string share = PercentText(ours.player1Wins, ours.matches, separator);
        lines.push_back(ours.matches == size
                            ? Filled(Text(texts::kOurs), {{"vitorias", FormatNumber(ours.player1Wins)},
                                                    {"partidas", MatchesText(ours.matches)},
                                                    {"percentagem", share}})
                            : Filled(Text(texts::kOursOtherSize), {{"partidas", MatchesText(ours.matches)},
                                                             {"percentagem", share}}));
    }
    return lines;
}

// A row for each bar, with the simulated share of the classes set next to the exact probability of
// the same counts of wins.
LabTable BarsTable(const lab::ClassSpread& spread, const std::vector<lab::WinsBar>& bars, std::string_view separator)
{
    LabTable table;
    table.caption = Text(texts::kTableCaption);
    table.columns = {Text(texts::kColumnWins), Text(texts::kColumnShares), Text(texts::kColumnClasses),
                     Text(texts::kColumnClassesShare), Text(texts::kColumnExact)};
    for (const lab::WinsBar& bar : bars) {
        const std::uint64_t size = spread.matchesPerClass;
        table.rows.push_back({Range(FormatNumber(bar.fewest), FormatNumber(bar.most)),
                              Range(PercentText(bar.fewest, size, separator), PercentText(bar.most, size, separator)),
                              FormatNumber(bar.classes), PercentText(bar.classes, spread.classes, separator),
                              PercentText(bar.exact, separator)});
    }
    return table;
}

} // namespace

// As soon as there are groups, their pooled tally replaces the typed one completely; the two are
// never added together.
ClassTally OurClass(const LabFacts& facts)
{
    return facts.groups.empty() ? facts.classTally : PooledClassTally(facts);
}

// The fields are read in the order classes, matches, seed, and the first refusal ends the reading.
// With two bad fields the user therefore sees the second sentence only after mending the first.
std::variant<ClassesAsked, std::string> ReadClassesAsked(std::string_view classes, std::string_view matches,
                                                       std::string_view seedText)
{
    const auto count = ReadCount(classes, kClassesField);
    if (const auto* refusal = std::get_if<std::string>(&count))
        return *refusal;
    const auto size = ReadCount(matches, kMatchesField);
    if (const auto* refusal = std::get_if<std::string>(&size))
        return *refusal;
    const auto seed = ReadCount(seedText, kSeedField);
    if (const auto* refusal = std::get_if<std::string>(&seed))
        return *refusal;
    return ClassesAsked{std::get<std::uint64_t>(count), std::get<std::uint64_t>(size), std::get<std::uint64_t>(seed)};
}

void AddManyClasses(LabView& view, const LabFacts& facts, std::string_view decimalSeparator)
{
    const ClassesState& state = facts.classes;
    const ClassTally ours = OurClass(facts);
    view.sections.push_back({names::kClassesHeading, LabHeading{Text(texts::kHeading)}});

    const auto classes = ReadCount(state.classes, kClassesField);
    // The question follows the field as it is typed, before any run: a valid count is shown
    // formatted, anything else exactly as it stands, without a refusal.
    const std::string asked =
        std::holds_alternative<std::uint64_t>(classes) ? FormatNumber(std::get<std::uint64_t>(classes)) : state.classes;
    // The button that copies our matches is shown only when there are some, the same condition
    // PressClasses tests before it writes the field.
    LabControls row{Filled(Text(texts::kQuestion), {{"turmas", asked}}),
                    {{.kind = LabControlKind::Field, .name = names::kClassesCount,
                      .caption = FieldCaption(Text(texts::kClassesField), kClassesField), .text = state.classes},
                     {.kind = LabControlKind::Field, .name = names::kClassesMatches,
                      .caption = FieldCaption(Text(texts::kMatchesField), kMatchesField), .text = state.matches},
                     {.kind = LabControlKind::Button, .name = names::kClassesAsOurs, .caption = Text(texts::kAsOurs),
                      .shown = ours.matches > 0},
                     {.kind = LabControlKind::Button, .name = names::kClassesRun, .caption = Text(texts::kRun)}}};
    view.sections.push_back({names::kClassesRow, std::move(row)});

    LabSentences lines;
    LabPlot plot;
    LabTable table;
    // The refusal is tested first, so it would hide a spread if the state held both.
    if (!state.refusal.empty()) {
        lines.lines = {state.refusal};
    } else if (!state.spread) {
        lines.lines = {Text(texts::kNothingYet)};
    } else {
        const lab::ClassSpread& spread = *state.spread;
        // The exact chance and the distribution are worked out anew at each drawing from the
        // present odds; the state keeps only the simulated spread.
        const double exact = facts.odds.player1Wins.Value();
        const std::vector<double> distribution = lab::WinsDistribution(spread.matchesPerClass, exact);
        // Shares of different sizes scatter differently, so our class enters the bars and the plot
        // only when the sizes are equal: 18 wins of 30 are marked at 0.6 beside classes of 30, but
        // not beside classes of 50.
        const bool sameSize = ours.matches == spread.matchesPerClass;
        const auto bars = lab::WinsBars(spread, distribution,
                                        sameSize ? std::optional(ours.player1Wins) : std::nullopt, kMostBars);
        lines.lines = SpreadLines(spread, distribution, ours, decimalSeparator);
        const std::optional<double> ourShare =
            sameSize ? std::optional(static_cast<double>(ours.player1Wins) / static_cast<double>(ours.matches))
                     : std::nullopt;
        plot = {ClassesPlotSvg(spread, bars, exact, ourShare, decimalSeparator), Text(texts::kPlotName),
                Text(texts::kPlotDescription)};
        table = BarsTable(spread, bars, decimalSeparator);
    }
    // These three sections are appended in every case, the plot and the table left empty when
    // there are no results, so the view has the same sections in the same order before and after a
    // run.
    view.sections.push_back({names::kClassesLines, std::move(lines)});
    view.sections.push_back({names::kClassesPlot, std::move(plot)});
    view.sections.push_back({names::kClassesBars, std::move(table)});
}

} // namespace tarvelo::ui
