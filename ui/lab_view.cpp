/*
 * Turns a snapshot of the lab's facts into an ordered list of named sections that a front end can
 * draw without computing anything itself. LabViewOf is the entry point: it runs the Add helpers
 * one after another on a single LabView, and the order of those calls is the order of the sections
 * on screen. The helpers take what they show from their arguments and keep nothing between calls,
 * so equal facts give an equal view. Around that core stand the readers that turn typed fields
 * into a run or a tally, or into a sentence of refusal, and LabCheckpoints, which picks the match
 * counts whose running wins the plot and the table of running shares later use.
 */
#include "ui/lab_view.h"

#include "core/results.h"
#include "core/texts.h"
#include "ui/chips_text.h"
#include "ui/classes_view.h"
#include "ui/class_groups_view.h"
#include "ui/game_record_view.h"
#include "ui/lab_printing_texts.h"
#include "ui/teacher_guide.h"
#include "ui/lab_names.h"
#include "ui/count_reading.h"
#include "ui/lab_plot.h"
#include "ui/name_in_sentence.h"
#include "ui/percent_text.h"
#include "ui/watch_view.h"
#include "ui/rule_section.h"
#include "lab/tally_verdict.h"
#include "lab/throw_pairs.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <cstdint>
#include <random>
#include <type_traits>
#include <utility>

namespace tarvelo::ui {
namespace {

// Up to this many matches every one is a checkpoint. LabCheckpoints starts its logarithmic steps
// at 10^2, so this value and the starting power and step there must change together.
constexpr std::uint64_t kEveryMatchUpTo = 100;
// Logarithmic steps from one power of ten to the next: each step is about 3.9 % further on
// (10^(1/60)), which is already about 4 matches at 100, so rounding to whole matches does not make
// two steps collide.
constexpr int kPointsPerDecade = 60;

// The board's own colours: its blue chip for the first player's pairs, the
// teal of its labels for the second's.
constexpr std::uint32_t kFirstPlayerCell = 0x0000FF;
constexpr std::uint32_t kSecondPlayerCell = 0x00C0C0;
// The text colours: AddPairs puts white on the first player's cells and black on the second's.
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;


// Strips factors of ten until something else is left: 1000 goes 100, 10, 1 and passes, 2500 stops
// at 25 and fails. The n > 1 test also ends the loop for 0, which would otherwise divide for ever;
// 0 is not a power of ten here.
bool IsPowerOfTen(std::uint64_t n)
{
    while (n % 10 == 0 && n > 1)
        n /= 10;
    return n == 1;
}

// An exact chance by the lab's one rule for percentages.
std::string Percent(const lab::Fraction& fraction, std::string_view separator)
{
    // The casts to unsigned need a fraction that is not negative, which a probability meets.
    // Simulated shares go through PercentText too, so exact and simulated figures side by side are
    // written the same way.
    return PercentText(static_cast<std::uint64_t>(fraction.numerator), static_cast<std::uint64_t>(fraction.denominator),
                       separator);
}

std::string FractionText(const lab::Fraction& fraction)
{
    // Reduced first, so the reader sees the lowest terms whatever denominator the computation
    // left: 2/4 is written 1/2.
    const lab::Fraction reduced = fraction.Reduced();
    return FormatNumber(reduced.numerator) + "/" + FormatNumber(reduced.denominator);
}

// Rounds by scaling: 0.6349 at 2 decimals becomes 63.49, then 63, then 0.63. Halves go away from
// zero, as std::round does.
std::string Rounded(double value, int decimals, std::string_view separator)
{
    const double scale = std::pow(10.0, decimals);
    return FormatNumber(std::round(value * scale) / scale, separator);
}

// Two significant digits: "cerca de 5300 partidas" is the honest precision
// of a sample-size estimate.
std::uint64_t RoundedToTwoDigits(std::uint64_t n)
{
    // The scale grows until at most two digits remain above it, and adding half of it before the
    // division rounds to nearest. For 5278 the scale is 100 and (5278 + 50) / 100 * 100 gives
    // 5300; 9960 carries over to 10000. Below 100 the scale stays 1 and the number is returned as
    // it is.
    std::uint64_t scale = 1;
    while (n / scale >= 100)
        scale *= 10;
    return (n + scale / 2) / scale * scale;
}

namespace names = lab_window;

// Sections are appended in call order, which is the order they are drawn in. An empty content is
// added like any other, and IsEmpty tells later that there is nothing to show.
void Add(LabView& view, const char* name, LabSectionContent content)
{
    view.sections.push_back({name, std::move(content)});
}

void AddHeading(LabView& view, const char* name, std::string text, bool minor = false)
{
    Add(view, name, LabHeading{std::move(text), minor});
}

// Builds the grid of pairs and, in the same pass, counts what the sentences under it need, so the
// text follows the pairs that lab::ThrowPairs gives and not numbers written here.
void AddPairs(LabView& view)
{
    const auto pairs = lab::ThrowPairs();
    AddHeading(view, names::kPairsHeading, Text("Porque parece justo cada lançamento"));
    LabTable table;
    table.caption = Text("Os 36 pares de faces dos dois dados e quem ganha com cada um");
    table.columns = {Text("1º dado \\ 2º dado")};
    table.firstColumnHeads = true;
    for (int face = 1; face <= kDieFaces; ++face)
        table.columns.push_back(FormatNumber(face));

    int firstPairs = 0;
    int firstChips = 0;
    int secondChips = 0;
    int largestFirstDifference = 0;
    // Relies on the pairs coming one first die at a time, each starting with a second die of 1:
    // that pair opens a new row, and the pairs after it are appended to the last row. In another
    // order cells would land in the wrong row, or there would be no row yet to append to.
    for (const lab::ThrowPair& pair : pairs) {
        const bool first = pair.gainer == Player::First;
        if (pair.die2 == 1)
            table.rows.push_back({FormatNumber(pair.die1)});
        table.rows.back().push_back(
            Filled(first ? Text("1º: {chips}") : Text("2º: {chips}"), {{"chips", ChipsText(pair.chips)}}));
        // One entry for each pair and none for the cell that heads the row, which is how LabTable
        // lines its colours up with its cells.
        table.colours.push_back(first ? CellColours{kFirstPlayerCell, kWhite} : CellColours{kSecondPlayerCell, kBlack});
        if (first) {
            ++firstPairs;
            // Overwritten at each pair, so the sentences hold only while a player gains the same
            // number of chips on every pair that favours them.
            firstChips = pair.chips;
            largestFirstDifference = std::max(largestFirstDifference, std::abs(pair.die1 - pair.die2));
        } else {
            secondChips = pair.chips;
        }
    }
    Add(view, names::kPairs, std::move(table));

    const int all = lab::kFacePairs;
    const int secondPairs = all - firstPairs;
    // Writes a count of pairs as a fraction in lowest terms: 24 of 36 has the common divisor 12
    // and reads 2/3.
    const auto share = [&](int count) {
        const int common = std::gcd(count, all);
        return FormatNumber(count / common) + "/" + FormatNumber(all / common);
    };
    // The expected gain is worked out from the first player's side alone: pairs times chips, over
    // all pairs. The sentence sets it equal to the second player's product as well, so its wording
    // depends on the rule keeping the two equal.
    const int gainNumerator = firstPairs * firstChips;
    const int gainCommon = std::gcd(gainNumerator, all);
    Add(view, names::kPairsLines,
        LabSentences{{
            Filled(Text("{first_pairs} dos {pairs} pares (diferença das faces de 0 a {largest}) dão {first_chips} ao "
                        "1º jogador; os outros {second_pairs} dão {second_chips} ao 2º jogador."),
                   {{"first_pairs", FormatNumber(firstPairs)}, {"pairs", FormatNumber(all)},
                    {"largest", FormatNumber(largestFirstDifference)}, {"first_chips", ChipsText(firstChips)},
                    {"second_pairs", FormatNumber(secondPairs)}, {"second_chips", ChipsText(secondChips)}}),
            Filled(Text("Em cada lançamento os dois esperam ganhar o mesmo: {first_share} × {first_chips} = "
                        "{second_share} × {second_chips} = {gain} de ficha."),
                   {{"first_share", share(firstPairs)}, {"first_chips", ChipsText(firstChips)},
                    {"second_share", share(secondPairs)}, {"second_chips", ChipsText(secondChips)},
                    {"gain", FormatNumber(gainNumerator / gainCommon) + "/" + FormatNumber(all / gainCommon)}}),
        }});
}

void AddOdds(LabView& view, const lab::MatchOdds& odds, std::string_view separator)
{
    AddHeading(view, names::kOddsHeading, Text("Porque não é justa a partida"));
    LabTable table;
    table.caption = Text("Probabilidade de ganhar uma partida");
    table.columns = {Text("Quem ganha"), Text("Fração exata"), Text("Percentagem")};
    // Serves twice: as the table's row of comparison and as the zero from which the gap below is
    // measured.
    const lab::Fraction fair{1, 2};
    table.rows = {
        {Text("1º jogador"), FractionText(odds.player1Wins), Percent(odds.player1Wins, separator)},
        {Text("2º jogador"), FractionText(odds.player2Wins), Percent(odds.player2Wins, separator)},
        {Text("Num jogo justo, cada um"), FractionText(fair), Percent(fair, separator)},
    };
    Add(view, names::kOdds, std::move(table));
    // In percentage points, not as a relative excess: a chance of 0.5125 gives 1.25. The sentence
    // says "above 50%", so it assumes that the second player is the favourite.
    const double gap = (odds.player2Wins.Value() - fair.Value()) * 100;
    Add(view, names::kOddsLines,
        LabSentences{{
            Filled(Text("O 2º jogador ganha mais vezes: {gap} pontos percentuais acima de 50%."),
                   {{"gap", Rounded(gap, 2, separator)}}),
            Filled(Text("Uma partida dura em média {mean} lançamentos ({fraction})."),
                   {{"mean", Rounded(odds.expectedThrows.Value(), 4, separator)},
                    {"fraction", FractionText(odds.expectedThrows)}}),
            Filled(Text("A ficha vermelha de reserva vai para o 2º jogador em {share} das partidas."),
                   {{"share", Percent(odds.reserveHandedOut, separator)}}),
        }});
}

// The run may be null: the table then has its three exact columns, and with a run two more for
// what was simulated. The same test guards the headings and the cells, so that each row stays as
// wide as the heading.
void AddThrowsDistribution(LabView& view, const lab::MatchOdds& odds, const SimulationRun* run,
                           std::string_view separator)
{
    LabTable table;
    table.caption = Text("Número de lançamentos de uma partida");
    table.columns = {Text("Lançamentos"), Text("Probabilidade exata"), Text("Percentagem exata")};
    if (run)
        table.columns.insert(table.columns.end(), {Text("Partidas simuladas"), Text("Percentagem simulada")});
    for (const lab::ThrowsOdds& entry : odds.throwsDistribution) {
        // Lengths that cannot happen get no row; ClassThrowsLines leaves them out by the same
        // test.
        if (entry.probability.numerator == 0)
            continue;
        std::vector<std::string> row{FormatNumber(entry.throws), FractionText(entry.probability),
                                     Percent(entry.probability, separator)};
        if (run) {
            const lab::SimulationTally& tally = run->result.tally;
            // Indexed by the number of throws itself, so the tally must have a slot for each
            // possible length in the exact distribution.
            const std::uint64_t matches = tally.matchesByThrows[static_cast<std::size_t>(entry.throws)];
            row.insert(row.end(), {FormatNumber(matches), PercentText(matches, tally.matches, separator)});
        }
        table.rows.push_back(std::move(row));
    }
    Add(view, names::kThrows, std::move(table));
}

// A button that is not shown still takes its place in the row, so a front end finds the same
// controls by name whatever the facts are; IsEmpty ignores the hidden ones.
LabControl Button(const char* name, std::string caption, bool shown = true)
{
    return {.kind = LabControlKind::Button, .name = name, .caption = std::move(caption), .shown = shown};
}

// The text is what the user typed, passed back untouched even when it cannot be read as a count,
// so drawing the lab again does not wipe a mistake before it is corrected.
LabControl Field(const char* name, std::string caption, std::string text)
{
    return {.kind = LabControlKind::Field, .name = name, .caption = std::move(caption), .text = std::move(text)};
}

// The class's fields, as their counts are read.
constexpr CountField kClassMatchesField{TextId("Partidas jogadas"), 0, kLargestCount};
// The bounds here are only the general ones; whether the throws fit the number of matches is
// checked in ClassThrowsLines.
constexpr CountField kClassThrowsField{TextId("Lançamentos das partidas"), 0, kLargestCount};
// Only a name and not a whole CountField, because the upper bound is the number of matches typed
// beside it; ReadClassTally builds the field when it knows that number.
constexpr std::string_view kClassWinsName = TextId("Vitórias do 1º jogador");

void AddSimulationControls(LabView& view, const LabFacts& facts)
{
    AddHeading(view, names::kSimulationHeading, Text("Simulação"));
    LabControls matches;
    matches.controls.push_back(Field(names::kMatches,
                                     Filled(Text("{field} (de {fewest} a {most})"),
                                            {{"field", Text(kSimulatedMatchesField.name)},
                                             {"fewest", FormatNumber(kSimulatedMatchesField.fewest)},
                                             {"most", FormatNumber(kSimulatedMatchesField.most)}}),
                                     facts.fields.matches));
    for (const lab_window::QuickMatches& quick : lab_window::kQuickMatches) {
        LabControl button = Button(quick.name, quick.caption);
        // The caption is a bare number, so the spoken name adds the word for matches.
        button.accessibleName = Filled(Text("{count} partidas"), {{"count", quick.caption}});
        matches.controls.push_back(std::move(button));
    }
    Add(view, names::kMatchesRow, std::move(matches));
    Add(view, names::kSeedRow,
        LabControls{{}, {Field(names::kSeed, Text(kSeedField.name), facts.fields.seed), Button(names::kDrawSeed, Text("Sortear semente"))}});

    const LabRunState& run = facts.run;
    LabControl start = Button(names::kRun, Text("Simular"));
    // Start and cancel are enabled in turn by the same flag, so a second run cannot be asked for
    // with the button while one goes on. Both remain shown, so the row does not change shape.
    start.enabled = !run.running;
    LabControl cancel = Button(names::kCancel, Text("Cancelar"));
    cancel.enabled = run.running;
    // The maximum is at least 1 because before any run the matches asked for are 0, which would
    // leave the bar with an empty range.
    const LabControl progress{.kind = LabControlKind::Progress,
                              .name = names::kProgress,
                              .caption = Text("Progresso da simulação"),
                              .value = run.done,
                              .maximum = std::max<std::uint64_t>(run.matches, 1)};
    Add(view, names::kRunRow, LabControls{{}, {start, cancel, progress}});
    // An empty status gives no line at all rather than one empty line, since IsEmpty looks at the
    // number of lines and not at their text. The section is news, so a change of status is spoken.
    Add(view, names::kStatus, LabSentences{run.status.empty() ? std::vector<std::string>{} : std::vector{run.status}, true});
}

// What a tally says: its share, its interval and whether 50 % lies inside.
std::vector<std::string> VerdictLines(const lab::TallyVerdict& verdict, std::string_view separator)
{
    return {
        Filled(Text("O 1º jogador ganhou {wins} de {matches}: {share}."),
               {{"wins", FormatNumber(verdict.player1Wins)}, {"matches", MatchesText(verdict.matches)},
                {"share", PercentText(verdict.player1Wins, verdict.matches, separator)}}),
        Filled(Text("Intervalo de confiança a 95% da probabilidade de o 1º jogador ganhar: de {low} a {high}."),
               {{"low", PercentText(verdict.interval.low, separator)},
                {"high", PercentText(verdict.interval.high, separator)}}),
        verdict.fairInside ? Text("50% está dentro do intervalo: estas partidas ainda não distinguem o jogo de um jogo justo.")
                           : Text("50% fica fora do intervalo: estas partidas mostram que o jogo não é justo."),
    };
}

// gameToUse: the game of this run has matches the fields can take;
// refusal: why the class's fields hold no tally, if they do not.
std::vector<std::string> ClassLines(const lab::MatchOdds& odds, const ClassTally& tally, const std::string* refusal,
                                    bool gameToUse, std::string_view separator)
{
    std::vector<std::string> lines;
    if (refusal)
        lines = {*refusal};
    else if (tally.matches == 0 && gameToUse)
        lines = {Text("Ainda não há partidas da turma: escreva-as nos campos acima ou use as deste jogo.")};
    else if (tally.matches == 0)
        lines = {Text("Ainda não há partidas acabadas.")};
    else
        lines = VerdictLines(lab::JudgeTally(tally.player1Wins, tally.matches), separator);
    // The exact chance, not the class's share, sets this number, so it does not move as the class
    // adds matches.
    const std::uint64_t needed = RoundedToTwoDigits(lab::MatchesToTellFromFair(odds.player1Wins.Value()));
    lines.push_back(Filled(Text("Para distinguir este jogo de um jogo justo (teste a 95%, que acerta 8 vezes em 10) "
                                "são precisas cerca de {matches}."),
                           {{"matches", MatchesText(needed)}}));
    return lines;
}

// The class's throws per match beside the exact mean; nothing until both
// the matches and their throws are in.
std::vector<std::string> ClassThrowsLines(const lab::MatchOdds& odds, const LabFields& fields,
                                          std::string_view separator)
{
    // Refused matches count as 0 here and give no line, because ClassLines already shows that
    // refusal. Only a refusal of the throws is reported from this function.
    const auto matchesRead = ReadCount(fields.classMatches, kClassMatchesField);
    const auto throwsRead = ReadCount(fields.classThrows, kClassThrowsField);
    if (const auto* refusal = std::get_if<std::string>(&throwsRead))
        return {*refusal};
    const auto* read = std::get_if<std::uint64_t>(&matchesRead);
    const std::uint64_t matches = read ? *read : 0;
    const std::uint64_t throws = std::get<std::uint64_t>(throwsRead);
    if (matches == 0 || throws == 0)
        return {};
    const auto possible = [](const lab::ThrowsOdds& entry) { return entry.probability.numerator != 0; };
    const auto& lengths = odds.throwsDistribution;
    // The first and last lengths with a chance above zero are the shortest and longest match,
    // provided the distribution is in rising order of throws and has at least one possible length;
    // otherwise the iterators dereferenced here would be wrong or past the end.
    const auto shortest = static_cast<std::uint64_t>(std::find_if(lengths.begin(), lengths.end(), possible)->throws);
    const auto longest = static_cast<std::uint64_t>(std::find_if(lengths.rbegin(), lengths.rend(), possible)->throws);
    // A total is possible only between all matches at their shortest and all at their longest: if
    // lengths ran from 3 to 9, 4 matches would need 12 to 36 throws. The products are taken in 64
    // bits, where a count up to kLargestCount times an int length cannot overflow.
    if (throws < shortest * matches || throws > longest * matches)
        return {Filled(Text("Em {matches} há de {fewest} a {most} lançamentos: nenhuma partida dura menos de "
                            "{shortest} nem mais de {longest} lançamentos."),
                       {{"matches", MatchesText(matches)}, {"fewest", FormatNumber(shortest * matches)},
                        {"most", FormatNumber(longest * matches)}, {"shortest", FormatNumber(shortest)},
                        {"longest", FormatNumber(longest)}})};
    return {Filled(Text("As partidas da turma duraram em média {mean} lançamentos."),
                   {{"mean", Rounded(static_cast<double>(throws) / static_cast<double>(matches), 2, separator)}}),
            Filled(Text("O número exato esperado é {mean} lançamentos."),
                   {{"mean", Rounded(odds.expectedThrows.Value(), 4, separator)}})};
}

// "Neste jogo: 8 partidas, 3 ganhas por Ana (1º jogador)."
std::string GameLine(const GameTally& game)
{
    if (game.tally.matches == 0)
        return Text("Neste jogo ainda não acabou nenhuma partida.");
    // No wins has a sentence of its own in both branches below, so the plural forms only meet
    // counts from 1 up. The name is used when there is one; otherwise the player is called by
    // place alone.
    const std::uint64_t wins = game.tally.player1Wins;
    const std::string matches = MatchesText(game.tally.matches);
    if (game.player1Name.empty())
        return Filled(wins == 0 ? Text("Neste jogo: {matches}, nenhuma ganha pelo 1º jogador.")
                                : PluralText("Neste jogo: {matches}, {wins} ganha pelo 1º jogador.",
                                             "Neste jogo: {matches}, {wins} ganhas pelo 1º jogador.", wins),
                      {{"matches", matches}, {"wins", FormatNumber(wins)}});
    return Filled(wins == 0 ? Text("Neste jogo: {matches}, nenhuma ganha por {name} (1º jogador).")
                            : PluralText("Neste jogo: {matches}, {wins} ganha por {name} (1º jogador).",
                                         "Neste jogo: {matches}, {wins} ganhas por {name} (1º jogador).", wins),
                  {{"matches", matches}, {"wins", FormatNumber(wins)}, {"name", NameInSentence(game.player1Name)}});
}

void AddGameAndClass(LabView& view, const LabFacts& facts, std::string_view separator)
{
    AddHeading(view, names::kClassHeading, Text("As partidas da turma"));
    // Decides two things that must agree: whether the button that copies this game's matches is
    // shown, and whether ClassLines tells the reader to use it.
    const bool offer = facts.game && facts.game->tally.matches > 0;
    Add(view, names::kGameLine,
        LabControls{facts.game ? GameLine(*facts.game) : "",
                    {Button(names::kUseGame, Text("Usar as partidas deste jogo"), offer)}});
    const LabFields& fields = facts.fields;
    Add(view, names::kClassRow,
        LabControls{{},
                    {Field(names::kClassMatches, Text(kClassMatchesField.name), fields.classMatches),
                     Field(names::kClassWins, Text(kClassWinsName), fields.classWins),
                     Field(names::kClassThrows, Text(kClassThrowsField.name), fields.classThrows)}});
    // The fields are read here only for their refusal; the numbers judged are those of
    // facts.classTally, which the caller keeps in step with the fields.
    const auto read = ReadClassTally(fields);
    Add(view, names::kClassLines,
        LabSentences{ClassLines(facts.odds, facts.classTally, std::get_if<std::string>(&read), offer, separator)});
    Add(view, names::kClassThrowsLines, LabSentences{ClassThrowsLines(facts.odds, fields, separator)});
}

// Empty sections before any run keep the run's places.
void AddSimulation(LabView& view, const LabFacts& facts, std::string_view separator)
{
    // Points into facts, so it lives only as long as this call needs it. Null means no run yet,
    // and then everything below is added empty.
    const SimulationRun* run = facts.simulation ? &*facts.simulation : nullptr;
    LabHeading heading{.minor = true};
    LabSentences found{.lines = {}, .news = true};
    LabSentences lines;
    LabPlot plot;
    LabTable runningShare;
    LabControls saves;
    if (run) {
        const lab::SimulationTally& tally = run->result.tally;
        heading.text = Filled(Text("Simulação de {matches} (semente {seed})"),
                              {{"matches", MatchesText(tally.matches)}, {"seed", FormatNumber(run->seed)}});
        const lab::TallyVerdict verdict = lab::JudgeTally(tally.player1Wins, tally.matches);
        lines.lines = VerdictLines(verdict, separator);
        // Said as news right after the status as the run ends: the run's
        // own lines below say it too, but only to a reader who goes down to
        // them. Nothing while the next run goes on, after a cancel or a
        // refusal.
        if (facts.run.status == Text(kRunFinished))
            found.lines = {lines.lines.front()};
        // Goes in after the share and the interval and before the conclusion about 50 %, so the
        // interval is first compared with the exact chance and then with a fair game.
        lines.lines.insert(lines.lines.begin() + 2,
                           Filled(verdict.interval.Contains(facts.odds.player1Wins.Value())
                                      ? Text("A probabilidade exata, {share}, está dentro do intervalo.")
                                      : Text("A probabilidade exata, {share}, fica fora do intervalo."),
                                  {{"share", Percent(facts.odds.player1Wins, separator)}}));
        lines.lines.push_back(Filled(
            Text("Média de lançamentos por partida: {mean}."),
            {{"mean", Rounded(static_cast<double>(tally.throws) / static_cast<double>(tally.matches), 4, separator)}}));
        // The heading's text also names the picture, so it is copied here, before the heading is
        // moved into its section below.
        plot = {LabPlotSvg(facts.odds, *run, separator), heading.text,
                Text("Gráfico da frequência das vitórias do 1º jogador e dos lançamentos por partida; "
                     "os números estão nas tabelas.")};
        runningShare.caption = Text("Frequência relativa das vitórias do 1º jogador ao longo da simulação");
        runningShare.columns = {Text("Partidas"), Text("Vitórias do 1º jogador"), Text("Frequência relativa")};
        for (const lab::FrequencyPoint& point : run->result.points) {
            // Of the many checkpoints only the powers of ten and the last match get a row: a run
            // of 2500 shows 1, 10, 100, 1000 and 2500. A run of exactly 1000 ends in a single row
            // for 1000, as one test covers both cases.
            if (IsPowerOfTen(point.matches) || point.matches == tally.matches)
                runningShare.rows.push_back({FormatNumber(point.matches), FormatNumber(point.player1Wins),
                                             PercentText(point.player1Wins, point.matches, separator)});
        }
        if (facts.savesFiles)
            saves.controls = {Button(names::kSaveRunCsv, Text("Guardar a simulação (CSV)")),
                              Button(names::kSavePlotSvg, Text("Guardar o gráfico (SVG)")),
                              Button(names::kSavePlotPng, Text("Guardar o gráfico (PNG)"))};
    }
    Add(view, names::kRunFound, std::move(found));
    Add(view, names::kRunHeading, std::move(heading));
    Add(view, names::kRunLines, std::move(lines));
    Add(view, names::kPlot, std::move(plot));
    Add(view, names::kRunningShare, std::move(runningShare));
    Add(view, names::kSaveRunRow, std::move(saves));
}

} // namespace

// The matches are read first because they bound the wins: with 8 played, wins from 0 to 8 are
// taken, and with 0 played only 0. The first field refused decides the sentence, so one problem is
// reported at a time.
std::variant<ClassTally, std::string> ReadClassTally(const LabFields& fields)
{
    const auto matches = ReadCount(fields.classMatches, kClassMatchesField);
    if (const auto* refusal = std::get_if<std::string>(&matches))
        return *refusal;
    const std::uint64_t played = std::get<std::uint64_t>(matches);
    // No more wins than matches played.
    const auto wins = ReadCount(fields.classWins, {kClassWinsName, 0, played});
    if (const auto* refusal = std::get_if<std::string>(&wins))
        return *refusal;
    return ClassTally{played, std::get<std::uint64_t>(wins)};
}

// The casts expect session counts that are not negative, since a negative one would turn into a
// huge unsigned number.
GameTally GameTallyOf(const Session& session)
{
    const SessionTally& tally = session.tally;
    return {{static_cast<std::uint64_t>(tally.matchesPlayed), static_cast<std::uint64_t>(tally.matchesWonByPlayer1)},
            session.player1Name};
}

// The result rises strictly and ends with the last match, and 0 matches give an empty list. For
// 250 it holds 1 to 100, then 104, 108 and so on up to 242, then 250. A run of 1'000'000'000 needs
// only 520 points, so the list stays short however long the run.
std::vector<std::uint64_t> LabCheckpoints(std::uint64_t matches)
{
    std::vector<std::uint64_t> checkpoints;
    if (matches == 0)
        return checkpoints;
    for (std::uint64_t n = 1; n <= std::min(matches, kEveryMatchUpTo); ++n)
        checkpoints.push_back(n);
    // Step k lies at 10^(k/60); every 60th step is a power of ten, computed
    // in integers so it is exact.
    std::uint64_t power = 100;
    // Starts one step past 10^2, which the loop above has already covered; power stands for that
    // same 10^2 and is multiplied only at whole decades, the first being step 180 for 1000. For
    // 100 matches or fewer the first value, 104, is already too large and the loop ends at once.
    for (int step = 2 * kPointsPerDecade + 1;; ++step) {
        if (step % kPointsPerDecade == 0)
            power *= 10;
        const std::uint64_t n = step % kPointsPerDecade == 0
                                    ? power
                                    : static_cast<std::uint64_t>(std::llround(std::pow(10.0, step / double(kPointsPerDecade))));
        // Stops before the last match, which is added after the loop, so it appears once even when
        // it is itself a power of ten.
        if (n >= matches)
            break;
        // Keeps the list strictly rising should rounding give the same whole number twice; back()
        // is valid because at least match 1 is in the list by now.
        if (n > checkpoints.back())
            checkpoints.push_back(n);
    }
    if (matches > checkpoints.back())
        checkpoints.push_back(matches);
    return checkpoints;
}

std::uint64_t DrawSeed()
{
    std::random_device device;
    // Two 32-bit draws fill the high and low halves of 64 bits. The limit is 53 one bits, so
    // masking with it keeps the low 53 bits evenly spread, and the result is within what
    // kSeedField accepts when it is typed back.
    const std::uint64_t seed = (std::uint64_t{device()} << 32) | device();
    return seed & kLargestSeed;
}

// The matches are checked before the seed, so when both fields are wrong the sentence speaks of
// the matches. A run comes back only when both have been read.
std::variant<LabRun, std::string> ReadLabRun(std::string_view matches, std::string_view seed)
{
    const auto count = ReadCount(matches, kSimulatedMatchesField);
    if (const auto* refusal = std::get_if<std::string>(&count))
        return *refusal;
    const auto drawn = ReadCount(seed, kSeedField);
    if (const auto* refusal = std::get_if<std::string>(&drawn))
        return *refusal;
    return LabRun{std::get<std::uint64_t>(count), std::get<std::uint64_t>(drawn)};
}

std::string RunningText(std::uint64_t matches)
{
    return Filled(Text("A simular {matches}…"), {{"matches", MatchesText(matches)}});
}

// The one place where a number of matches gets its noun, so singular and plural agree in all the
// sentences that embed it.
std::string MatchesText(std::uint64_t matches)
{
    return Filled(PluralText("{count} partida", "{count} partidas", matches), {{"count", FormatNumber(matches)}});
}

bool IsEmpty(const LabSection& section)
{
    // Each kind is judged by the part that carries its substance: a table with caption and
    // headings but no rows is empty, and so is a row of controls with no sentence and every
    // control hidden. A disabled control still counts as shown. The last branch is meant for
    // LabControls; a new kind of content needs its own branch before it.
    const auto empty = [](const auto& content) {
        using Content = std::decay_t<decltype(content)>;
        if constexpr (std::is_same_v<Content, LabHeading>)
            return content.text.empty();
        else if constexpr (std::is_same_v<Content, LabSentences>)
            return content.lines.empty();
        else if constexpr (std::is_same_v<Content, LabTable>)
            return content.rows.empty();
        else if constexpr (std::is_same_v<Content, LabPlot>)
            return content.svg.empty();
        else
            return content.sentence.empty() &&
                   std::none_of(content.controls.begin(), content.controls.end(),
                                [](const LabControl& control) { return control.shown; });
    };
    return std::visit(empty, section.content);
}

// Builds the whole view afresh from the facts; a front end may compare two views with == to see
// whether anything changed. The separator is handed to each part that writes decimals.
LabView LabViewOf(const LabFacts& facts, std::string_view decimalSeparator)
{
    LabView view;
    view.title = Text("O jogo é justo?");
    AddPairs(view);
    AddOdds(view, facts.odds, decimalSeparator);
    // The table of throws comes before the simulation's own sections but gains its columns once a
    // run is in the facts, so a finished run changes the view in two places.
    AddThrowsDistribution(view, facts.odds, facts.simulation ? &*facts.simulation : nullptr, decimalSeparator);
    // Without a way to save files the button is hidden and not left out, so the section keeps its
    // place in the list and IsEmpty reports it as empty. The print row below works the same way.
    Add(view, names::kSaveOddsRow,
        LabControls{{}, {Button(names::kSaveOdds, Text("Guardar as probabilidades (CSV)"), facts.savesFiles)}});
    AddWatchedMatches(view, facts.watch, facts.fields.seed, facts.odds, decimalSeparator);
    AddSimulationControls(view, facts);
    AddSimulation(view, facts, decimalSeparator);
    AddGameAndClass(view, facts, decimalSeparator);
    // These sections are built as a list elsewhere and moved in here, so their place among the
    // others is decided by this loop and their own order is kept.
    for (LabSection& section : ClassGroupsSections(facts, decimalSeparator))
        view.sections.push_back(std::move(section));
    for (LabSection& section : GameRecordSections(facts, decimalSeparator))
        view.sections.push_back(std::move(section));
    AddManyClasses(view, facts, decimalSeparator);
    AddRuleSection(view, facts.rules, decimalSeparator);
    Add(view, names::kPrintRow,
        LabControls{{}, {Button(names::kPrint, Text(lab_printing_texts::kPrint), facts.prints)}});
    for (LabSection& section : TeacherGuideSections(facts, decimalSeparator))
        view.sections.push_back(std::move(section));
    return view;
}

} // namespace tarvelo::ui
