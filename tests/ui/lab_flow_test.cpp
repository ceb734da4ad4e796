// The lab's flow against a recording front end and a runner the test ends
// by hand: what each request draws, focuses and says, a run from start to
// end or cancel, refusals, the class's fields and the game's tally.
#include "ui/lab_flow.h"

#include "lab/simulation.h"
#include "ui/class_groups_view.h"
#include "ui/lab_names.h"
#include "tests/support/lab_fakes.h"
#include "ui/rule_names.h"
#include "tests/support/lab_sections.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tarvelo::ui {
namespace {

namespace names = lab_window;
using testing::ControlOf;
using testing::LinesOf;
using testing::SectionOf;
using testing::HeldRunner;
using testing::HeldTicker;
using testing::RecordingLab;

// Does the work of a real runner on the spot, for the same matches, seed and checkpoints that were
// asked for. The held runner computes nothing, so the tests pass this result to OnRunEnded
// themselves.
SimulationRun Simulated(const LabRun& run)
{
    const auto result = lab::Simulate({.matches = run.matches, .seed = run.seed, .threads = 1,
                                       .checkpoints = LabCheckpoints(run.matches), .cancel = nullptr, .progress = {}});
    return {run.seed, result.value()};
}

class LabFlowTest : public ::testing::Test {
protected:
    // The body runs once every member exists, so the lab is ready although it is declared after
    // the flow. Each test therefore starts with one drawing already made.
    LabFlowTest() { flow.ShowOn(lab); }

    // Looks the control up in the latest drawing at each call, so it must be called again after
    // every action.
    const LabControl& Control(std::string_view name) { return ControlOf(lab.drawn, name); }
    std::vector<std::string> Status() { return LinesOf(lab.drawn, names::kStatus); }
    // What the last run found, as news beside the status.
    std::vector<std::string> Found() { return LinesOf(lab.drawn, names::kRunFound); }

    HeldRunner runner;
    HeldTicker ticker;
    LabFlow flow{runner, ticker};
    RecordingLab lab;
};

TEST_F(LabFlowTest, OpensOnTheMatchesFieldWithADrawnSeed)
{
    EXPECT_EQ(lab.drawings, 1);
    EXPECT_EQ(lab.focused, names::kMatches);
    EXPECT_EQ(Control(names::kMatches).text, "10000");
    // The seed is drawn at random, so only its presence and its range can be checked.
    const std::string seed = Control(names::kSeed).text;
    ASSERT_FALSE(seed.empty());
    EXPECT_LE(std::stoull(seed), kLargestSeed);
    EXPECT_TRUE(Status().empty());
    // Nothing to save where the front end saves no files.
    EXPECT_FALSE(Control(names::kSaveOdds).shown);
    // A press can still arrive by name for a control that is not shown. The flow must ignore it by
    // itself.
    flow.OnPress(names::kSaveOdds);
    EXPECT_TRUE(lab.saved.empty());
}

TEST_F(LabFlowTest, ARunFromItsFieldsToWhatItFound)
{
    // The space between the thousands is accepted: the runner is asked for 1000 matches.
    flow.OnEdit(names::kMatches, "1 000");
    flow.OnEdit(names::kSeed, "5");
    flow.OnEnter(names::kSeed);
    ASSERT_EQ(runner.started, (std::vector<LabRun>{{1000, 5}}));
    EXPECT_FALSE(Control(names::kRun).enabled);
    EXPECT_TRUE(Control(names::kCancel).enabled);
    // Run has just been disabled, so the focus moves to the one button of the pair that still
    // works.
    EXPECT_EQ(lab.focused, names::kCancel);
    EXPECT_EQ(lab.said, (std::vector<std::string>{"A simular 1000 partidas…"}));
    EXPECT_EQ(Status(), lab.said);
    // Asked again while it runs: still the one run.
    flow.OnPress(names::kRun);
    flow.OnEnter(names::kMatches);
    EXPECT_EQ(runner.started.size(), 1u);

    // Progress goes through ShowProgress with the run's total beside it. The plot and the findings
    // wait for the end.
    runner.reports->OnRunProgress(400);
    EXPECT_EQ(lab.progress, (std::pair<std::uint64_t, std::uint64_t>{400, 1000}));
    EXPECT_TRUE(SectionOf<LabPlot>(lab.drawn, names::kPlot).svg.empty());
    EXPECT_TRUE(Found().empty());

    // Built from the run the flow asked for, so the result matches the fields that were typed.
    const SimulationRun run = Simulated(runner.started[0]);
    runner.reports->OnRunEnded(run);
    EXPECT_EQ(Status(), (std::vector<std::string>{"Simulação acabada."}));
    // The first player's share, as the run's own lines begin.
    EXPECT_EQ(Found(), (std::vector{LinesOf(lab.drawn, names::kRunLines).front()}));
    EXPECT_TRUE(Found().front().starts_with("O 1º jogador ganhou " + std::to_string(run.result.tally.player1Wins) +
                                            " de 1000 partidas: "));
    EXPECT_EQ(lab.said.back(), "Simulação acabada.");
    EXPECT_TRUE(Control(names::kRun).enabled);
    EXPECT_FALSE(Control(names::kCancel).enabled);
    // Only 400 of 1000 were reported, yet the end of the run fills the bar.
    EXPECT_EQ(Control(names::kProgress).value, Control(names::kProgress).maximum);
    EXPECT_EQ(lab.focused, names::kRun);
    EXPECT_EQ(lab.sight, LabSight::AtTop);
    // The drawing must equal a view built afresh from the same facts, with the comma as separator.
    // Anything left over from the running state would make the two differ.
    EXPECT_EQ(lab.drawn, LabViewOf({lab::AnalyseMatch(), {}, run, std::nullopt, flow.Facts().fields,
                                     flow.Facts().run},
                                    ","));
    EXPECT_EQ(SectionOf<LabHeading>(lab.drawn, names::kRunHeading).text, "Simulação de 1000 partidas (semente 5)");
}

TEST_F(LabFlowTest, ACancelledRunLeavesWhatAnEarlierOneFound)
{
    flow.OnEdit(names::kMatches, "100");
    flow.OnPress(names::kRun);
    const SimulationRun first = Simulated(runner.started[0]);
    runner.reports->OnRunEnded(first);
    ASSERT_EQ(Found().size(), 1u);

    // So large a run can be asked for because the held runner never computes it. The test ends it
    // with the cancel below.
    flow.OnEdit(names::kMatches, "1000000000");
    flow.OnPress(names::kRun);
    // Said again only once the next run has found something.
    EXPECT_TRUE(Found().empty());
    flow.OnCancel();
    EXPECT_EQ(runner.cancels, 1);
    // Nothing changes until the runner says it has stopped.
    EXPECT_FALSE(Control(names::kRun).enabled);
    // An empty result is how the runner reports a cancelled run. Until it arrives the flow still
    // counts the run as going, so Run stays disabled.
    runner.reports->OnRunEnded(std::nullopt);
    EXPECT_EQ(Status(), (std::vector<std::string>{"Simulação cancelada: nada mudou."}));
    EXPECT_TRUE(Found().empty());
    EXPECT_EQ(lab.said.back(), "Simulação cancelada: nada mudou.");
    EXPECT_EQ(Control(names::kProgress).value, 0u);
    EXPECT_EQ(lab.focused, names::kRun);
    // A finished run brings its results to the top, while a cancelled one has nothing new to show
    // and leaves the view where it was.
    EXPECT_EQ(lab.sight, LabSight::Kept);
    // The news line is empty, yet the earlier result is still held and drawn from.
    EXPECT_EQ(flow.Facts().simulation, first);
    // A cancel with no run going asks the runner nothing.
    flow.OnPress(names::kCancel);
    EXPECT_EQ(runner.cancels, 1);
}

TEST_F(LabFlowTest, RefusesARunOutsideItsRangeAndGoesBackToTheField)
{
    struct Case {
        const char* matches;
        const char* seed;
        const char* refusal;
    };
    // The first two rows break the matches field. In the third the matches are valid and the seed
    // is one above the largest allowed.
    for (const Case& row : {Case{"0", "1", "Em «Partidas a simular» escreva de 1 a 1000000000."},
                            Case{"", "1", "Falta o número em «Partidas a simular»."},
                            Case{"100", "9007199254740992", "Em «Semente» escreva de 0 a 9007199254740991."}}) {
        // Cleared so that the focus left by the row before cannot pass the check below.
        lab.focused.clear();
        flow.OnEdit(names::kMatches, row.matches);
        flow.OnEdit(names::kSeed, row.seed);
        flow.OnPress(names::kRun);
        EXPECT_EQ(Status(), (std::vector<std::string>{row.refusal})) << row.matches;
        EXPECT_EQ(lab.said.back(), row.refusal);
        // The focus goes to the matches field even when the seed is the one refused.
        EXPECT_EQ(lab.focused, names::kMatches);
        EXPECT_TRUE(Control(names::kRun).enabled);
    }
    EXPECT_TRUE(runner.started.empty());
}

TEST_F(LabFlowTest, ButtonsFillTheFieldsAndOnlyTheRunsFieldsRunOnEnter)
{
    for (const lab_window::QuickMatches& quick : lab_window::kQuickMatches) {
        flow.OnPress(quick.name);
        EXPECT_EQ(Control(names::kMatches).text, quick.matches);
        EXPECT_EQ(Control(quick.name).accessibleName, std::string(quick.caption) + " partidas");
    }
    const std::string seed = Control(names::kSeed).text;
    flow.OnPress(names::kDrawSeed);
    EXPECT_NE(Control(names::kSeed).text, seed) << "two draws of 53 bits alike";

    // Enter starts a run only from the run's own fields. The class's fields are judged as they are
    // typed and have nothing to start.
    flow.OnEnter(names::kClassMatches);
    flow.OnEnter(names::kClassWins);
    EXPECT_TRUE(runner.started.empty());
    // An edit that changes nothing draws nothing.
    const int drawings = lab.drawings;
    // Two edits that must draw nothing: the text the field already holds, and a name that belongs
    // to no field.
    flow.OnEdit(names::kMatches, Control(names::kMatches).text);
    flow.OnEdit("no_such_field", "1");
    EXPECT_EQ(lab.drawings, drawings);
}

TEST_F(LabFlowTest, TheClasssFieldsAreJudgedAsTypedOrRefusedSayingWhy)
{
    struct Case {
        const char* matches;
        const char* wins;
        ClassTally judged;
        const char* refusal; // nullptr: judged
    };
    // Builds the refusal around the field's caption and the text as typed, since the message
    // quotes both.
    const auto notDigits = [](const char* field, const char* typed) {
        return "Em «" + std::string(field) + "» só entram algarismos, com um espaço entre os milhares (como em "
               "10 000): «" + typed + "» não é um número inteiro.";
    };
    // Kept in named variables because the cases below store only the pointers from c_str(), which
    // must stay valid through the loop.
    const std::string wins12a = notDigits("Partidas jogadas", "12a");
    const std::string wins47 = notDigits("Vitórias do 1º jogador", "47,5");
    for (const Case& row : {Case{"12", "7", {12, 7}, nullptr}, Case{"1 000", "400", {1000, 400}, nullptr},
                            Case{" 1 000 ", "0", {1000, 0}, nullptr},
                            // More wins than matches is a mistake, never taken as all of them.
                            Case{"10", "11", {}, "Em «Vitórias do 1º jogador» escreva de 0 a 10."},
                            Case{"12a", "7", {}, wins12a.c_str()}, Case{"12", "47,5", {}, wins47.c_str()},
                            Case{"", "", {}, "Falta o número em «Partidas jogadas»."},
                            Case{"10 00", "1", {}, "Em «Partidas jogadas» os espaços separam os milhares, de três em "
                                                   "três algarismos (como em 10 000): «10 00»."}}) {
        // The flow judges after each edit, so between these two the new matches meet the wins of
        // the row before. The checks wait until both are in.
        flow.OnEdit(names::kClassMatches, row.matches);
        flow.OnEdit(names::kClassWins, row.wins);
        EXPECT_EQ(flow.Facts().classTally, row.judged) << row.matches << " " << row.wins;
        const std::vector<std::string> lines = LinesOf(lab.drawn, names::kClassLines);
        // A refusal is compared with the first line only. A judged tally must give exactly the
        // lines of a view built directly from that tally.
        if (row.refusal)
            EXPECT_EQ(lines.front(), row.refusal);
        else
            EXPECT_EQ(lines, LinesOf(LabViewOf({lab::AnalyseMatch(), row.judged, std::nullopt, std::nullopt}, ","),
                                     names::kClassLines));
        // Both fields hold what was typed.
        EXPECT_EQ(Control(names::kClassMatches).text, row.matches);
        EXPECT_EQ(Control(names::kClassWins).text, row.wins);
    }
    // The class's throws, judged beside its matches.
    flow.OnEdit(names::kClassMatches, "4");
    flow.OnEdit(names::kClassThrows, "90");
    EXPECT_EQ(Control(names::kClassThrows).text, "90");
    EXPECT_EQ(LinesOf(lab.drawn, names::kClassThrowsLines).front(),
              "As partidas da turma duraram em média 22,5 lançamentos.");
    // "1e9" would pass as a number in many parsers. Here only digits and thousands spaces count,
    // so it is refused.
    flow.OnEdit(names::kClassThrows, "1e9");
    EXPECT_EQ(LinesOf(lab.drawn, names::kClassThrowsLines),
              (std::vector<std::string>{notDigits("Lançamentos das partidas", "1e9")}));
}

// The rules' section's controls reach it through the flow, which draws
// what they changed; its run uses the seed of the lab's own field.
TEST_F(LabFlowTest, TheRulesControlsChangeTheRuleAndItsRunTakesTheLabsSeed)
{
    const int drawings = lab.drawings;
    flow.OnEdit(names::kRulePile, "40");
    EXPECT_EQ(lab.drawings, drawings + 1);
    EXPECT_EQ(Control(names::kRulePile).text, "40");
    // The button switches the reserve: after the press its caption says the rule is without it,
    // and the rule read below has reserve false.
    flow.OnPress(names::kRuleReserve);
    EXPECT_EQ(Control(names::kRuleReserve).caption, "Sem a ficha de reserva");
    flow.OnEdit(names::kSeed, "77");
    flow.OnPress(names::kRuleRun);
    // This run ends within the press, unlike the lab's own, so its lines are there at once.
    EXPECT_NE(LinesOf(lab.drawn, names::kRuleRunLines).at(0).find("com a semente 77,"), std::string::npos);
    EXPECT_TRUE(runner.started.empty()) << "the lab's own run is not started";
    // The value read is either a rule or a text, and it must hold the rule. Only the pile and the
    // reserve were touched, so the other members are as the section opens.
    EXPECT_EQ(flow.Facts().rules.read, (std::variant<GameRule, std::string>{GameRule{
                                           .pileChips = 40, .firstPlayerDifferences = 0b000111, .firstGain = 1,
                                           .secondGain = 2, .reserve = false}}));
}

TEST(LabFlow, TheGamesTallyIsReadWhenTheLabIsLookedAtAgainAndTakenOnRequest)
{
    GameTally game{{0, 0}, "Ana"};
    HeldRunner runner;
    HeldTicker ticker;
    // The lambda captures the game by reference, so changing it below stands for a game that goes
    // on while the lab is open.
    LabFlow flow(runner, ticker, [&] { return game; });
    RecordingLab lab;
    flow.ShowOn(lab);
    EXPECT_EQ(SectionOf<LabControls>(lab.drawn, names::kGameLine).sentence,
              "Neste jogo ainda não acabou nenhuma partida.");
    EXPECT_FALSE(ControlOf(lab.drawn, names::kUseGame).shown);
    // Nothing to take: the fields stay and the focus with them.
    flow.OnPress(names::kUseGame);
    EXPECT_EQ(lab.focused, names::kMatches);

    const int drawings = lab.drawings;
    // The tally is compared with the one last drawn, and an unchanged one causes no drawing.
    flow.OnLookAgain();
    EXPECT_EQ(lab.drawings, drawings) << "drawn again though nothing changed";
    game.tally = {2, 1};
    flow.OnLookAgain();
    EXPECT_EQ(lab.drawings, drawings + 1);
    EXPECT_EQ(SectionOf<LabControls>(lab.drawn, names::kGameLine).sentence,
              "Neste jogo: 2 partidas, 1 ganha por Ana (1º jogador).");
    EXPECT_TRUE(ControlOf(lab.drawn, names::kUseGame).shown);

    // A match more since the lab last looked: the button takes the tally as it is now.
    game.tally = {3, 2};
    // Pressed without looking again first. The last drawing showed 2 matches, yet the fields get 3
    // and 2, so the press reads the game afresh. 2 of 3 is 66,67%.
    flow.OnPress(names::kUseGame);
    EXPECT_EQ(flow.Facts().classTally, (ClassTally{3, 2}));
    EXPECT_EQ(ControlOf(lab.drawn, names::kClassMatches).text, "3");
    EXPECT_EQ(ControlOf(lab.drawn, names::kClassWins).text, "2");
    EXPECT_EQ(LinesOf(lab.drawn, names::kClassLines).front(), "O 1º jogador ganhou 2 de 3 partidas: 66,67%.");
    EXPECT_EQ(lab.focused, names::kClassLines);
}

TEST(LabFlow, AFrontEndThatSavesFilesIsHandedTheOddsTheRunAndItsPlot)
{
    HeldRunner runner;
    HeldTicker ticker;
    LabFlow flow(runner, ticker);
    // The argument makes this front end one that saves files, which is what shows the save
    // buttons.
    RecordingLab lab(true);
    flow.ShowOn(lab);
    EXPECT_TRUE(ControlOf(lab.drawn, names::kSaveOdds).shown);
    // The run's saves come with the run.
    EXPECT_TRUE(SectionOf<LabControls>(lab.drawn, names::kSaveRunRow).controls.empty());
    // There is no run yet, so this press saves nothing and the only file is the one with the odds.
    flow.OnPress(names::kSavePlotSvg);
    flow.OnPress(names::kSaveOdds);
    ASSERT_EQ(lab.saved.size(), 1u);
    EXPECT_EQ(lab.saved[0].name, "tarvelo-probabilidades.csv");
    // rfind with position 0 can match only at the start, so this checks how the text begins: the
    // byte-order mark, then headings split by semicolons.
    EXPECT_EQ(lab.saved[0].text.rfind("\xEF\xBB\xBFgrandeza;valor;fração exata\r\n", 0), 0u);

    flow.OnEdit(names::kMatches, "100");
    flow.OnPress(names::kRun);
    runner.reports->OnRunEnded(Simulated(runner.started[0]));
    // The files are saved in the order of the presses, which the indexes 1 to 3 below rely on.
    for (const char* button : {names::kSaveRunCsv, names::kSavePlotSvg, names::kSavePlotPng})
        flow.OnPress(button);
    ASSERT_EQ(lab.saved.size(), 4u);
    EXPECT_EQ(lab.saved[1].name, "tarvelo-simulacao.csv");
    EXPECT_EQ(lab.saved[2].name, "tarvelo-grafico.svg");
    EXPECT_EQ(lab.saved[2].text, SectionOf<LabPlot>(lab.drawn, names::kPlot).svg);
    EXPECT_EQ(lab.saved[3].name, "tarvelo-grafico.png");
    // The PNG is handed over as the plot's SVG text with a flag. Turning it into an image is left
    // to the front end.
    EXPECT_TRUE(lab.saved[3].drawnAsPng);
    EXPECT_EQ(lab.saved[3].text, lab.saved[2].text);
}

// The class's groups: each joins under its name (or the next "Grupo N"),
// one of the same name is brought up to date, this game's row follows the
// game, and each can be removed.
TEST(LabFlow, TheClassGroupsJoinAreBroughtUpToDateAndLeave)
{
    GameTally game{{3, 1}, "Ana"};
    HeldRunner runner;
    HeldTicker ticker;
    LabFlow flow(runner, ticker, [&] { return game; });
    RecordingLab lab;
    flow.ShowOn(lab);
    // Returns a copy read at the time of the call, so each check sees the groups as they are then.
    const auto groups = [&] { return flow.Facts().groups; };

    flow.OnEdit(names::kClassMatches, "12");
    flow.OnEdit(names::kClassWins, "7");
    flow.OnPress(names::kAddGroup);
    // No name was typed, so the group gets the first free "Grupo N".
    EXPECT_EQ(groups(), (std::vector<lab::GroupTally>{{"Grupo 1", 12, 7}}));
    EXPECT_EQ(lab.said.back(), "Grupo 1 está na tabela da turma: 12 partidas.");
    EXPECT_EQ(lab.focused, names::kPooledLines);
    flow.OnEdit(names::kGroupName, "Mesa do fundo");
    flow.OnEdit(names::kClassMatches, "1");
    flow.OnEdit(names::kClassWins, "0");
    flow.OnPress(names::kAddGroup);
    EXPECT_EQ(ControlOf(lab.drawn, names::kGroupName).text, "") << "the next group's name is left to type";
    // The same name again: that group's row, brought up to date.
    flow.OnEdit(names::kGroupName, "Mesa do fundo");
    flow.OnEdit(names::kClassMatches, "9");
    flow.OnEdit(names::kClassWins, "4");
    flow.OnPress(names::kAddGroup);
    // The second tally replaces the first in the same row. It is not added to it, which would have
    // given 10 matches.
    EXPECT_EQ(groups(), (std::vector<lab::GroupTally>{{"Grupo 1", 12, 7}, {"Mesa do fundo", 9, 4}}));

    // Fields that hold no tally add nothing and say why.
    flow.OnEdit(names::kClassWins, "10");
    flow.OnPress(names::kAddGroup);
    EXPECT_EQ(groups().size(), 2u);
    EXPECT_EQ(lab.said.back(), LinesOf(lab.drawn, names::kClassLines).front());
    EXPECT_EQ(lab.focused, names::kClassMatches);

    // This game's matches: a row of their own, brought up to date as the game goes on.
    flow.OnPress(names::kUseGame);
    game.tally = {5, 2};
    flow.OnPress(names::kUseGame);
    // Two presses give one row with the later tally. Adding a row each time, or summing 3 and 5,
    // would count the same matches twice.
    EXPECT_EQ(groups().back(), (lab::GroupTally{"Este jogo", 5, 2}));
    EXPECT_EQ(groups().size(), 3u);
    // The pool is the sum of the rows: 12 + 9 + 5 = 26 matches and 7 + 4 + 2 = 13 wins.
    EXPECT_EQ(PooledClassTally(flow.Facts()), (ClassTally{26, 13}));

    flow.OnPress(RemoveGroupButton(0));
    EXPECT_EQ(groups(), (std::vector<lab::GroupTally>{{"Mesa do fundo", 9, 4}, {"Este jogo", 5, 2}}));
    EXPECT_EQ(lab.said.back(), "Grupo 1 saiu da tabela da turma.");
    // The buttons are numbered by row, so button 0 now belongs to the group that moved up, and the
    // focus stays at the same place in the table.
    EXPECT_EQ(lab.focused, RemoveGroupButton(0));
    // The next unused number, not the count of rows.
    flow.OnEdit(names::kClassWins, "1");
    // Two rows remain, so counting them would give "Grupo 3". The number 1 was freed by the
    // removal and is used again.
    flow.OnPress(names::kAddGroup);
    EXPECT_EQ(groups().back().name, "Grupo 1");
    // Removes from the last row to the first, so the remaining indexes do not shift. "Mesa do
    // fundo" is in row 0 and is the last to leave.
    for (int left = 3; left > 0; --left)
        flow.OnPress(RemoveGroupButton(static_cast<std::size_t>(left - 1)));
    EXPECT_TRUE(groups().empty());
    EXPECT_EQ(lab.focused, names::kGroupName);
    // A row that is no longer there removes nothing.
    flow.OnPress(RemoveGroupButton(0));
    EXPECT_EQ(lab.said.back(), "Mesa do fundo saiu da tabela da turma.");
}

// Only the groups are kept, as each change leaves them, and read back as
// the lab is made; emptying them is asked first and can be declined.
TEST(LabFlow, TheGroupsAreKeptAndEmptiedOnlyAfterAsking)
{
    // Keeps the text in memory. The first line has the form of a group, matches then wins then
    // name, and the second does not.
    class Keeping final : public GroupsKeeping {
    public:
        std::string Kept() const override { return text; }
        void Keep(const std::string& kept) override { text = kept; }
        std::string text = "12 7 Mesa 1\nnão é um grupo\n";
    } keeping;
    HeldRunner runner;
    HeldTicker ticker;
    // The empty argument means there is no game to read. The store is declared before the flow, so
    // it is there when the groups are read.
    LabFlow flow(runner, ticker, {}, &keeping);
    RecordingLab lab;
    flow.ShowOn(lab);
    // The line that is no group is skipped without losing the other. The name is the rest of the
    // line, so it may hold a space and digits.
    EXPECT_EQ(flow.Facts().groups, (std::vector<lab::GroupTally>{{"Mesa 1", 12, 7}}));
    flow.OnEdit(names::kClassMatches, "3");
    // This is the run's own field. The text kept below holds no trace of 99, since only the groups
    // are written.
    flow.OnEdit(names::kMatches, "99");
    flow.OnPress(names::kAddGroup);
    // The text is written anew from the groups in the table, so the line that could not be read is
    // gone. No wins were typed, and they are kept as 0.
    EXPECT_EQ(keeping.text, "12 7 Mesa 1\n3 0 Grupo 1\n");

    EXPECT_FALSE(ControlOf(lab.drawn, names::kClearConfirm).shown) << "asked before it is pressed";
    flow.OnPress(names::kClear);
    EXPECT_EQ(SectionOf<LabControls>(lab.drawn, names::kClearRow).sentence,
              "Apagar todos os grupos da tabela da turma? Depois de apagados não se recuperam.");
    // The focus goes to the answer that keeps the groups, so emptying them takes a deliberate move
    // to the other button.
    EXPECT_EQ(lab.focused, names::kClearKeep);
    flow.OnPress(names::kClearKeep);
    EXPECT_EQ(flow.Facts().groups.size(), 2u);
    EXPECT_EQ(lab.focused, names::kClear);
    // The question was already declined, so a confirmation that arrives by name is ignored. It
    // counts only while the question is open.
    flow.OnPress(names::kClearConfirm);
    EXPECT_EQ(flow.Facts().groups.size(), 2u) << "no longer asked";

    flow.OnPress(names::kClear);
    flow.OnPress(names::kClearConfirm);
    EXPECT_TRUE(flow.Facts().groups.empty());
    // The store is emptied too. Otherwise the groups would come back when the next lab is made.
    EXPECT_EQ(keeping.text, "");
    EXPECT_EQ(lab.said.back(), "A tabela da turma está vazia.");
    EXPECT_FALSE(ControlOf(lab.drawn, names::kClear).shown);
}

} // namespace
} // namespace tarvelo::ui
