// The lab as a value: the 36 pairs, the exact odds against 50 %, the class's
// interval and a simulation's own figures, in Portuguese with the user's
// decimal separator.
#include "ui/lab_view.h"

#include "core/results.h"
#include "core/throw_dice.h"
#include "lab/confidence_interval.h"
#include "lab/throw_pairs.h"
#include "ui/lab_names.h"
#include "ui/percent_text.h"
#include "tests/support/lab_runs.h"
#include "tests/support/lab_sections.h"
#include "tests/support/scripted_dice.h"
#include "tests/support/scripted_throws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <variant>

namespace tarvelo::ui {
namespace {

namespace names = lab_window;
using testing::ControlOf;
using testing::LinesOf;
using testing::SectionOf;

using testing::Odds;
using testing::Simulated;

TEST(LabView, ThePairsOfFacesInTheBoardsColours)
{
    const LabView view = LabViewOf({Odds(), {}, std::nullopt, std::nullopt}, ",");
    EXPECT_EQ(view.title, "O jogo é justo?");
    const LabTable& pairs = SectionOf<LabTable>(view, names::kPairs);
    EXPECT_EQ(pairs.columns, (std::vector<std::string>{"1º dado \\ 2º dado", "1", "2", "3", "4", "5", "6"}));
    ASSERT_EQ(pairs.rows.size(), 6u);
    EXPECT_EQ(pairs.rows[0], (std::vector<std::string>{"1", "1º: 1 ficha", "1º: 1 ficha", "1º: 1 ficha",
                                                       "2º: 2 fichas", "2º: 2 fichas", "2º: 2 fichas"}));
    EXPECT_EQ(pairs.rows[5][0], "6");
    EXPECT_EQ(pairs.rows[5][1], "2º: 2 fichas");
    EXPECT_EQ(pairs.rows[5][6], "1º: 1 ficha");
    // The first die's face heads its row.
    EXPECT_TRUE(pairs.firstColumnHeads);
    int first = 0;
    ASSERT_EQ(pairs.colours.size(), 36u);
    for (std::size_t i = 0; i < pairs.colours.size(); ++i) {
        const CellColours& cell = pairs.colours[i];
        const Player gainer = lab::ThrowPairs()[i].gainer;
        EXPECT_EQ(pairs.rows[i / 6][i % 6 + 1], gainer == Player::First ? "1º: 1 ficha" : "2º: 2 fichas") << i;
        first += gainer == Player::First;
        // Blue chip with white letters, or the board's teal with black.
        EXPECT_EQ(cell.background, gainer == Player::First ? 0x0000FFu : 0x00C0C0u);
        EXPECT_EQ(cell.foreground, gainer == Player::First ? 0xFFFFFFu : 0x000000u);
    }
    EXPECT_EQ(first, 24);
    EXPECT_EQ(LinesOf(view, names::kPairsLines),
              (std::vector<std::string>{
                  "24 dos 36 pares (diferença das faces de 0 a 2) dão 1 ficha ao 1º jogador; os outros 12 dão "
                  "2 fichas ao 2º jogador.",
                  "Em cada lançamento os dois esperam ganhar o mesmo: 2/3 × 1 ficha = 1/3 × 2 fichas = 2/3 de ficha."}));
}

TEST(LabView, TheExactOddsBesideAFairFiftyPercent)
{
    for (const char* separator : {",", "."}) {
        SCOPED_TRACE(separator);
        const std::string s = separator;
        const LabView view = LabViewOf({Odds(), {}, std::nullopt, std::nullopt}, separator);
        const LabTable& odds = SectionOf<LabTable>(view, names::kOdds);
        EXPECT_EQ(odds.columns, (std::vector<std::string>{"Quem ganha", "Fração exata", "Percentagem"}));
        EXPECT_EQ(odds.rows,
                  (std::vector<std::vector<std::string>>{
                      {"1º jogador", "15084617728/31381059609", "48" + s + "07%"},
                      {"2º jogador", "16296441881/31381059609", "51" + s + "93%"},
                      {"Num jogo justo, cada um", "1/2", "50" + s + "00%"}}));
        const std::vector<std::string>& lines = LinesOf(view, names::kOddsLines);
        EXPECT_EQ(lines[0], "O 2º jogador ganha mais vezes: 1" + s + "93 pontos percentuais acima de 50%.");
        EXPECT_EQ(lines[1].rfind("Uma partida dura em média 22" + s + "6875 lançamentos (", 0), 0u) << lines[1];
    }
}

TEST(LabView, TheThrowsPerMatchExactlyAndAsSimulated)
{
    const LabView exactOnly = LabViewOf({Odds(), {}, std::nullopt, std::nullopt}, ",");
    const LabTable& exact = SectionOf<LabTable>(exactOnly, names::kThrows);
    EXPECT_EQ(exact.columns.size(), 3u);
    // 15 throws (the second player takes every pair) to 30 (the first takes
    // every one): no row for a length no match can have.
    ASSERT_EQ(exact.rows.size(), 16u);
    EXPECT_EQ(exact.rows.front()[0], "15");
    EXPECT_EQ(exact.rows.front()[1], "1/14348907");
    // A match that can happen is never said to happen 0 % of the time.
    EXPECT_EQ(exact.rows.front()[2], "< 0,01%");
    EXPECT_EQ(exact.rows.back()[0], "30");
    EXPECT_EQ(exact.rows[8], (std::vector<std::string>{"23", "7218331648/31381059609", "23,00%"}));

    const SimulationRun run = Simulated(20'000, 7);
    const LabView simulated = LabViewOf({Odds(), {}, run, std::nullopt}, ",");
    const LabTable& both = SectionOf<LabTable>(simulated, names::kThrows);
    EXPECT_EQ(both.columns.back(), "Percentagem simulada");
    ASSERT_EQ(both.rows.size(), exact.rows.size());
    std::uint64_t counted = 0;
    for (std::size_t i = 0; i < both.rows.size(); ++i) {
        EXPECT_TRUE(std::equal(exact.rows[i].begin(), exact.rows[i].end(), both.rows[i].begin()));
        const auto throws = std::stoul(both.rows[i][0]);
        EXPECT_EQ(both.rows[i][3], FormatNumber(run.result.tally.matchesByThrows[throws]));
        counted += std::stoull(both.rows[i][3]);
    }
    EXPECT_EQ(counted, 20'000u);
}

TEST(LabView, TheClassesMatchesTheirIntervalAndWhetherFiftyPercentIsInside)
{
    const auto lines = [](ClassTally tally) {
        return LinesOf(LabViewOf({Odds(), tally, std::nullopt, std::nullopt}, ","), names::kClassLines);
    };
    const std::string needed =
        "Para distinguir este jogo de um jogo justo (teste a 95%, que acerta 8 vezes em 10) são precisas cerca "
        "de 5300 partidas.";
    EXPECT_EQ(lines({}), (std::vector<std::string>{"Ainda não há partidas acabadas.", needed}));
    EXPECT_EQ(lines({.matches = 12, .player1Wins = 7}),
              (std::vector<std::string>{
                  "O 1º jogador ganhou 7 de 12 partidas: 58,33%.",
                  "Intervalo de confiança a 95% da probabilidade de o 1º jogador ganhar: de 31,95% a 80,67%.",
                  "50% está dentro do intervalo: estas partidas ainda não distinguem o jogo de um jogo justo.",
                  needed}));
    EXPECT_EQ(lines({.matches = 1, .player1Wins = 0})[0], "O 1º jogador ganhou 0 de 1 partida: 0,00%.");
    // A class's pooled tally typed in: 4000 of 10 000 leaves 50 % outside.
    EXPECT_EQ(lines({.matches = 10'000, .player1Wins = 4'000})[2],
              "50% fica fora do intervalo: estas partidas mostram que o jogo não é justo.");
}

TEST(LabView, TheGameOfThisRunCountsOnlyItsCompletedMatches)
{
    Session session;
    StartSession(session, "Ana", "Rui");
    testing::ScriptedDice dice;
    // Each throw is scripted just before it is played. The ASSERT inside the lambda leaves only
    // the lambda, not the test, so after a failed throw the checks below still run.
    const auto play = [&](Player gainer, int throws) {
        for (int i = 0; i < throws; ++i) {
            const testing::Faces faces = testing::FacesFor(gainer);
            dice.Add(faces.die1, faces.die2);
            ASSERT_TRUE(ThrowDice(session, dice).has_value());
        }
    };
    EXPECT_EQ(GameTallyOf(session), (GameTally{{0, 0}, "Ana"}));
    play(Player::Second, 15); // the second player empties the pile
    ResetMatch(session);
    // The first player gains one chip a throw, so emptying the pile of 30 takes 30 throws, against
    // 15 for the second player above.
    play(Player::First, 30);
    ResetMatch(session);
    play(Player::First, 3); // on the board, not yet counted
    // Two matches were completed and the first player won one of them; the three throws after the
    // last reset change neither figure.
    EXPECT_EQ(GameTallyOf(session), (GameTally{{2, 1}, "Ana"}));
}

TEST(LabView, OffersTheGameOfThisRunOnceItHasACompletedMatch)
{
    const auto viewWith = [](std::optional<GameTally> game) {
        return LabViewOf({Odds(), {}, std::nullopt, std::move(game)}, ",");
    };
    const auto gameLine = [](const LabView& view) { return SectionOf<LabControls>(view, names::kGameLine).sentence; };
    const auto offered = [](const LabView& view) { return ControlOf(view, names::kUseGame).shown; };
    const LabView alone = viewWith(std::nullopt);
    EXPECT_EQ(gameLine(alone), "");
    EXPECT_FALSE(offered(alone));
    const auto gameSection = [](const LabView& view) {
        return *std::find_if(view.sections.begin(), view.sections.end(),
                             [](const LabSection& section) { return section.name == names::kGameLine; });
    };
    // Nothing of the game's part is drawn without a game.
    EXPECT_TRUE(IsEmpty(gameSection(alone)));

    const LabView unfinished = viewWith(GameTally{{0, 0}, "Ana"});
    EXPECT_EQ(gameLine(unfinished), "Neste jogo ainda não acabou nenhuma partida.");
    EXPECT_FALSE(IsEmpty(gameSection(unfinished)));
    EXPECT_FALSE(offered(unfinished));
    EXPECT_EQ(LinesOf(unfinished, names::kClassLines), LinesOf(alone, names::kClassLines));

    struct Case {
        GameTally game;
        std::string line;
    };
    for (const Case& c : {
             Case{{{8, 3}, "Ana"}, "Neste jogo: 8 partidas, 3 ganhas por Ana (1º jogador)."},
             Case{{{1, 1}, "Ana"}, "Neste jogo: 1 partida, 1 ganha por Ana (1º jogador)."},
             Case{{{2, 0}, "José Conceição"}, "Neste jogo: 2 partidas, nenhuma ganha por José Conceição (1º jogador)."},
             Case{{{5, 2}, ""}, "Neste jogo: 5 partidas, 2 ganhas pelo 1º jogador."},
             // A name that would reverse the rest of the sentence, or stretch it
             // off the screen, is isolated and cut short.
             Case{{{4, 1}, "Ana\u202E"}, "Neste jogo: 4 partidas, 1 ganha por \u2068Ana\u202E\u2069 (1º jogador)."},
             Case{{{4, 1}, std::string(100000, 'a')},
                  "Neste jogo: 4 partidas, 1 ganha por " + std::string(39, 'a') + "… (1º jogador)."},
         }) {
        const LabView view = viewWith(c.game);
        EXPECT_EQ(gameLine(view), c.line);
        ASSERT_TRUE(offered(view)) << c.line;
        EXPECT_EQ(ControlOf(view, names::kUseGame).caption, "Usar as partidas deste jogo");
        // Empty fields point to the offer.
        EXPECT_EQ(LinesOf(view, names::kClassLines).front(),
                  "Ainda não há partidas da turma: escreva-as nos campos acima ou use as deste jogo.");
    }
}

TEST(LabView, TheGamesTallyOnceUsedIsJudgedAsATypedOne)
{
    const GameTally game{{8, 3}, "Ana"};
    const LabView offered = LabViewOf({Odds(), {}, std::nullopt, game}, ",");
    ASSERT_TRUE(ControlOf(offered, names::kUseGame).shown);
    const LabView used = LabViewOf({Odds(), game.tally, std::nullopt, game}, ",");
    const std::vector<std::string>& lines = LinesOf(used, names::kClassLines);
    EXPECT_EQ(lines, LinesOf(LabViewOf({Odds(), {8, 3}, std::nullopt, std::nullopt}, ","), names::kClassLines));
    EXPECT_EQ(lines[0], "O 1º jogador ganhou 3 de 8 partidas: 37,50%.");
    EXPECT_NE(lines, LinesOf(offered, names::kClassLines));
    // The offer stays, so a tally typed over it can be put back.
    EXPECT_EQ(ControlOf(used, names::kUseGame), ControlOf(offered, names::kUseGame));
}

TEST(LabView, ASimulationShowsItsOwnFigures)
{
    // Compared with the run itself, never with numbers written down: the
    // dice may change, the view must follow them.
    const SimulationRun run = Simulated(12'345, 2026);
    const lab::SimulationTally& tally = run.result.tally;
    const LabView view = LabViewOf({Odds(), {}, run, std::nullopt}, ",");
    const std::string& heading = SectionOf<LabHeading>(view, names::kRunHeading).text;
    EXPECT_EQ(heading, "Simulação de 12345 partidas (semente 2026)");
    const std::vector<std::string>& lines = LinesOf(view, names::kRunLines);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "O 1º jogador ganhou " + FormatNumber(tally.player1Wins) + " de 12345 partidas: " +
                                       FormatFrequency(static_cast<std::int64_t>(tally.player1Wins), 12'345, ",") +
                                       ".");
    const bool inside = lab::WilsonInterval95(tally.player1Wins, tally.matches).Contains(Odds().player1Wins.Value());
    EXPECT_EQ(lines[2], std::string("A probabilidade exata, 48,07%, ") +
                                       (inside ? "está dentro do intervalo." : "fica fora do intervalo."));

    // The running share at every power of ten and at the end.
    const LabTable& share = SectionOf<LabTable>(view, names::kRunningShare);
    EXPECT_EQ(share.columns, (std::vector<std::string>{"Partidas", "Vitórias do 1º jogador", "Frequência relativa"}));
    ASSERT_EQ(share.rows.size(), 6u);
    const std::uint64_t at[] = {1, 10, 100, 1000, 10'000, 12'345};
    for (std::size_t i = 0; i < share.rows.size(); ++i) {
        const auto point = std::find_if(run.result.points.begin(), run.result.points.end(),
                                        [&](const lab::FrequencyPoint& p) { return p.matches == at[i]; });
        ASSERT_NE(point, run.result.points.end());
        EXPECT_EQ(share.rows[i], (std::vector<std::string>{
                                     FormatNumber(at[i]), FormatNumber(point->player1Wins),
                                     PercentText(point->player1Wins, at[i], ",")}));
    }
    EXPECT_EQ(SectionOf<LabHeading>(LabViewOf({Odds(), {}, Simulated(1, 3), std::nullopt}, ","), names::kRunHeading).text,
              "Simulação de 1 partida (semente 3)");
    // The plot, named by the run's heading.
    const LabPlot& plot = SectionOf<LabPlot>(view, names::kPlot);
    EXPECT_EQ(plot.name, heading);
    EXPECT_EQ(plot.svg.rfind("<svg", 0), 0u);
}

TEST(LabView, CheckpointsCoverEveryEarlyMatchEveryPowerOfTenThenSpreadEvenly)
{
    for (const std::uint64_t matches : {1ull, 7ull, 100ull, 101ull, 12'345ull, 1'000'000'000ull}) {
        SCOPED_TRACE(matches);
        const std::vector<std::uint64_t> checkpoints = LabCheckpoints(matches);
        ASSERT_FALSE(checkpoints.empty());
        EXPECT_EQ(checkpoints.front(), 1u);
        EXPECT_EQ(checkpoints.back(), matches);
        for (std::size_t i = 1; i < checkpoints.size(); ++i) {
            // Strictly rising order rules out duplicates. With a first checkpoint of 1 it also
            // keeps the divisor below above zero, and the binary search further down needs it.
            ASSERT_LT(checkpoints[i - 1], checkpoints[i]);
            if (checkpoints[i] <= 100)
                EXPECT_EQ(checkpoints[i], checkpoints[i - 1] + 1);
            else // a sixtieth of a decade (1.039), give or take rounding to whole matches
                EXPECT_LE(double(checkpoints[i]) / double(checkpoints[i - 1]), 1.05);
        }
        // The largest run is 10^9, so the power stops at 10^10, far from overflowing 64 bits.
        for (std::uint64_t power = 1; power <= matches; power *= 10)
            EXPECT_TRUE(std::binary_search(checkpoints.begin(), checkpoints.end(), power)) << power;
    }
    // The first 100 matches plus sixty points for each of the seven decades up to 10^9 come to
    // about 520, so the bound leaves some room.
    EXPECT_LT(LabCheckpoints(1'000'000'000).size(), 700u);
    // A run of no matches has no checkpoints, not even the usual first one at 1.
    EXPECT_TRUE(LabCheckpoints(0).empty());
}

} // namespace
} // namespace tarvelo::ui

namespace tarvelo::ui {
namespace {

TEST(LabView, RunsTheFieldsAskForOrWhyNot)
{
    // From a single match, as the command line runs.
    const std::string range = "Em «Partidas a simular» escreva de 1 a 1000000000.";
    const std::string none = "Falta o número em «Partidas a simular».";
    const auto notDigits = [](const std::string& typed, const char* field = "Partidas a simular") {
        return "Em «" + std::string(field) + "» só entram algarismos, com um espaço entre os milhares (como em "
               "10 000): «" + typed + "» não é um número inteiro.";
    };
    const std::string seedRange = "Em «Semente» escreva de 0 a 9007199254740991.";
    struct Case {
        const char* matches;
        const char* seed;
        std::variant<LabRun, std::string> read;
    };
    for (const Case& row : {Case{"10", "0", LabRun{10, 0}}, Case{"1 000 000", "2026", LabRun{1'000'000, 2026}},
                            Case{"1000000000", "9007199254740991", LabRun{1'000'000'000, 9'007'199'254'740'991}},
                            Case{"1", "5", LabRun{1, 5}}, Case{"9", "1", LabRun{9, 1}},
                            Case{" 1 000 ", "1", LabRun{1'000, 1}}, Case{"0", "1", range},
                            Case{"1000000001", "1", range}, Case{"", "1", none}, Case{"  ", "1", none},
                            Case{"1e6", "1", notDigits("1e6")}, Case{"-100", "1", notDigits("-100")},
                            Case{"1.000", "1", notDigits("1.000")}, Case{"0x64", "1", notDigits("0x64")},
                            Case{"99999999999999999999999", "1", range}, Case{"100", "", "Falta o número em «Semente»."},
                            Case{"100", "9007199254740992", seedRange}, Case{"100", "x", notDigits("x", "Semente")}}) {
        EXPECT_EQ(ReadLabRun(row.matches, row.seed), row.read) << row.matches << " / " << row.seed;
    }
    EXPECT_EQ(RunningText(1), "A simular 1 partida…");
    EXPECT_EQ(RunningText(100), "A simular 100 partidas…");
}

} // namespace
} // namespace tarvelo::ui

namespace tarvelo::ui {
namespace {

TEST(LabView, TheClasssThrowsPerMatchBesideTheExactMeanOrWhyTheyCannotBe)
{
    namespace names = lab_window;
    struct Case {
        const char* matches;
        const char* throws;
        std::vector<std::string> lines;
    };
    const std::string exact = "O número exato esperado é 22,6875 lançamentos.";
    const std::string impossible =
        "Em 4 partidas há de 60 a 120 lançamentos: nenhuma partida dura menos de 15 nem mais de 30 lançamentos.";
    for (const Case& row : {
             Case{"0", "0", {}},
             Case{"4", "0", {}},
             Case{"0", "90", {}},
             Case{"4", "90", {"As partidas da turma duraram em média 22,5 lançamentos.", exact}},
             Case{"3", "70", {"As partidas da turma duraram em média 23,33 lançamentos.", exact}},
             // A match lasts 15 throws at the least and 30 at the most.
             Case{"4", "60", {"As partidas da turma duraram em média 15 lançamentos.", exact}},
             Case{"4", "120", {"As partidas da turma duraram em média 30 lançamentos.", exact}},
             Case{"4", "59", {impossible}},
             Case{"4", "121", {impossible}},
             Case{"1", "14",
                  {"Em 1 partida há de 15 a 30 lançamentos: nenhuma partida dura menos de 15 nem mais de 30 "
                   "lançamentos."}},
         }) {
        LabFacts facts{Odds(), {}, std::nullopt, std::nullopt};
        facts.fields.classMatches = row.matches;
        facts.fields.classThrows = row.throws;
        const LabView view = LabViewOf(facts, ",");
        EXPECT_EQ(testing::LinesOf(view, names::kClassThrowsLines), row.lines) << row.matches << " " << row.throws;
        EXPECT_EQ(testing::ControlOf(view, names::kClassThrows).text, row.throws);
    }
}

} // namespace
} // namespace tarvelo::ui
