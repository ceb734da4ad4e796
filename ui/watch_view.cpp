#include "ui/watch_view.h"

#include "core/results.h"
#include "core/texts.h"
#include "ui/lab_names.h"
#include "ui/percent_text.h"
#include "ui/throw_announcement.h"
#include "ui/watch_pictures.h"
#include "ui/watch_texts.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <variant>

namespace tarvelo::ui {
namespace {

namespace names = lab_window;
namespace texts = watch_texts;

void Add(LabView& view, const char* name, LabSectionContent content)
{
    view.sections.push_back({name, std::move(content)});
}

LabControl Button(const char* name, std::string caption, bool enabled = true)
{
    return {.kind = LabControlKind::Button, .name = name, .caption = std::move(caption), .enabled = enabled};
}

std::string PaceText(std::size_t pace)
{
    const int throws = kWatchPaces[pace];
    if (throws == 0)
        return Text(texts::kPaceEveryFrame);
    if (throws == 1)
        return Text(texts::kPaceOnePerSecond);
    return Filled(Text(texts::kPace), {{"lancamentos", FormatNumber(throws)}});
}

// The seed the first throw will take, read from the seed field as a run's
// seed is; nothing while the field holds none.
std::optional<std::uint64_t> FirstThrowSeed(std::string_view seedText)
{
    const auto read = ReadLabRun("1", seedText);
    if (const auto* run = std::get_if<LabRun>(&read))
        return run->seed;
    return std::nullopt;
}

// The seed the matches are thrown from, or the one the first throw will
// take, as the seed field holds it.
std::string SeedText(const WatchState& state, std::string_view seedText)
{
    if (state.matches)
        return FormatNumber(state.matches->Seed());
    const auto seed = FirstThrowSeed(seedText);
    return seed ? FormatNumber(*seed) : std::string(seedText);
}

// Every match up to ten, every tenth up to a hundred, every hundredth and
// the last: a table a reader can go through, however long the matches run.
bool ShownInTable(std::uint64_t match, std::uint64_t last)
{
    return match <= 10 || (match <= 100 && match % 10 == 0) || match % 100 == 0 || match == last;
}

LabTable SharesTable(const std::vector<std::uint64_t>& wins, std::string_view separator)
{
    LabTable table;
    table.caption = Text(texts::kTableCaption);
    table.columns = {Text(texts::kColumnMatch), Text(texts::kColumnWinner), Text(texts::kColumnWins),
                     Text(texts::kColumnShare)};
    for (std::uint64_t match = 1; match <= wins.size(); ++match) {
        if (!ShownInTable(match, wins.size()))
            continue;
        const std::uint64_t before = match == 1 ? 0 : wins[match - 2];
        const std::uint64_t after = wins[match - 1];
        table.rows.push_back({FormatNumber(match), Text(after > before ? texts::kFirstPlayer : texts::kSecondPlayer),
                              FormatNumber(after), PercentText(after, match, separator)});
    }
    return table;
}

} // namespace

std::vector<std::string> WatchLines(const WatchState& state, const lab::MatchOdds& odds,
                                    std::string_view decimalSeparator)
{
    if (!state.refusal.empty())
        return {state.refusal};
    if (!state.matches || !state.matches->LastThrow())
        return {Text(texts::kNothingYet)};
    const lab::WatchedMatches& matches = *state.matches;
    const ThrowResult& last = *matches.LastThrow();
    const std::vector<std::uint64_t>& wins = matches.RunningWins();
    std::vector<std::string> lines;
    const std::string throws = FormatNumber(last.throws);
    if (last.matchOver) {
        lines.push_back(Filled(Text(*last.winner == Player::First ? texts::kMatchWonByFirst : texts::kMatchWonBySecond),
                               {{"partida", FormatNumber(wins.size())}, {"lancamentos", throws}}));
    } else {
        lines.push_back(Filled(Text(texts::kMatchUnderWay),
                               {{"partida", FormatNumber(wins.size() + 1)}, {"lancamento", throws}}));
    }
    lines.push_back(ThrowAnnouncement(matches.Board(), last));
    if (!wins.empty()) {
        lines.push_back(Filled(Text(texts::kRunningShare),
                               {{"partidas", MatchesText(wins.size())},
                                {"vitorias", FormatNumber(wins.back())},
                                {"percentagem", PercentText(wins.back(), wins.size(), decimalSeparator)},
                                {"exata", PercentText(odds.player1Wins.Value(), decimalSeparator)}}));
    }
    return lines;
}

void AddWatchedMatches(LabView& view, const WatchState& state, std::string_view seedText, const lab::MatchOdds& odds,
                       std::string_view decimalSeparator)
{
    Add(view, names::kWatchHeading, LabHeading{Text(texts::kHeading)});
    const std::size_t fastest = kWatchPaces.size() - 1;
    LabControls row{
        Filled(Text(texts::kIntro), {{"semente", SeedText(state, seedText)}}) + " " + PaceText(state.pace),
        {Button(names::kWatchPlay, Text(state.playing ? texts::kPause : texts::kPlay)),
         Button(names::kWatchThrow, Text(texts::kOneThrow)), Button(names::kWatchMatch, Text(texts::kOneMatch)),
         Button(names::kWatchSlower, Text(texts::kSlower), state.pace > 0),
         Button(names::kWatchFaster, Text(texts::kFaster), state.pace < fastest),
         Button(names::kWatchRestart, Text(texts::kRestart), state.matches.has_value())}};
    Add(view, names::kWatchRow, std::move(row));

    // Before the first throw, a full pile and empty grids, titled with the
    // seed the first throw will take.
    const lab::WatchedMatches fresh(FirstThrowSeed(seedText).value_or(0));
    const lab::WatchedMatches& shown = state.matches ? *state.matches : fresh;
    Add(view, names::kWatchBoard,
        LabPlot{WatchBoardSvg(shown), Text(texts::kBoardName), Text(texts::kBoardDescription)});
    // Said as news after a step the user asked for; while the matches play
    // by themselves a reader would hear nothing but throws.
    Add(view, names::kWatchLines, LabSentences{WatchLines(state, odds, decimalSeparator), !state.playing});

    const std::vector<std::uint64_t>& wins = shown.RunningWins();
    LabPlot plot;
    LabTable table;
    if (!wins.empty()) {
        plot = {WatchSharesSvg(wins, odds.player1Wins.Value(), decimalSeparator), Text(texts::kPlotName),
                Text(texts::kPlotDescription)};
        table = SharesTable(wins, decimalSeparator);
    }
    Add(view, names::kWatchPlot, std::move(plot));
    Add(view, names::kWatchShares, std::move(table));
}

} // namespace tarvelo::ui
