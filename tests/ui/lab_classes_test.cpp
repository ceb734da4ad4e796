// The lab's many classes through the lab's flow: a run of classes of the
// size asked for or of the class's own, what it finds, its histogram as a
// table, and the fields' refusals.
#include "ui/lab_flow.h"

#include "lab/class_spread.h"
#include "lab/match_odds.h"
#include "ui/lab_names.h"
#include "tests/support/lab_fakes.h"
#include "tests/support/lab_sections.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvelo::ui {
namespace {

namespace names = lab_window;
using testing::ControlOf;
using testing::LinesOf;
using testing::SectionOf;

class LabClassesTest : public ::testing::Test {
protected:
    // The seed is typed in because the runs must repeat: the first test simulates the same classes
    // itself and compares the counts.
    LabClassesTest()
    {
        flow.ShowOn(lab);
        flow.OnEdit(names::kSeed, "2026");
    }

    // Looked up again at each call, so a check made after another press reads the newest drawing.
    [[nodiscard]] const std::vector<std::string>& Lines() const { return LinesOf(lab.drawn, names::kClassesLines); }
    [[nodiscard]] const LabTable& Bars() const { return SectionOf<LabTable>(lab.drawn, names::kClassesBars); }

    testing::RecordingLab lab;
    testing::HeldRunner runner;
    testing::HeldTicker ticker;
    // Declared after the runner and the ticker because members are initialised in order and the
    // flow is built from both.
    LabFlow flow{runner, ticker};
};

TEST_F(LabClassesTest, TwoHundredClassesOfThirtyScatterAroundTheExactChance)
{
    // The sentence already names 200 classes before anything is typed, so the run below uses the
    // fields as they open.
    EXPECT_EQ(SectionOf<LabControls>(lab.drawn, names::kClassesRow).sentence,
              "E se 200 turmas jogassem tantas partidas como nós?");
    EXPECT_TRUE(Bars().rows.empty());
    // No class tally yet: nothing to make them the size of.
    EXPECT_FALSE(ControlOf(lab.drawn, names::kClassesAsOurs).shown);

    // The results are read straight after the press: this run ends within it, with no report sent
    // by the test as the lab's own run needs.
    flow.OnPress(names::kClassesRun);
    EXPECT_EQ(lab.focused, names::kClassesLines);
    // The same simulation made directly: 200 classes, 30 matches each and the seed typed in the
    // lab's field. The expected counts come from it, not from fixed numbers.
    const lab::ClassSpread spread = lab::SimulateClasses(200, 30, 2026);
    const std::uint64_t fair = lab::ClassesFindingFair(spread);
    // Three lines, because no class tally was typed. A tally adds a fourth, which the next test
    // checks.
    ASSERT_EQ(Lines().size(), 3u);
    EXPECT_TRUE(Lines()[0].starts_with("200 turmas de 30 partidas cada uma (semente 2026): ")) << Lines()[0];
    EXPECT_TRUE(Lines()[1].starts_with(std::to_string(fair) + " das 200 turmas (")) << Lines()[1];
    EXPECT_TRUE(Lines()[2].starts_with("Pelas contas exatas, uma turma de 30 partidas acha o jogo justo com "
                                       "probabilidade "))
        << Lines()[2];
    EXPECT_FALSE(SectionOf<LabPlot>(lab.drawn, names::kClassesPlot).svg.empty());

    // The table's counts are the classes', bar by bar, one count of wins
    // a bar at this size.
    std::uint64_t counted = 0;
    // The first column is a number of wins and the third is how many classes won that many
    // matches. Reading the first as one integer works only while a bar covers a single number of
    // wins.
    for (const std::vector<std::string>& row : Bars().rows) {
        const std::uint64_t wins = std::stoull(row[0]);
        EXPECT_EQ(row[2], std::to_string(std::count(spread.wins.begin(), spread.wins.end(), wins))) << row[0];
        counted += std::stoull(row[2]);
    }
    // The loop checks only the bars that are there. The sum shows that none is missing: every one
    // of the 200 classes falls in a bar.
    EXPECT_EQ(counted, 200u);
}

TEST_F(LabClassesTest, ClassesAsManyMatchesAsOursAreSetBesideIt)
{
    flow.OnEdit(names::kClassMatches, "30");
    flow.OnEdit(names::kClassWins, "13");
    // A size other than the class's 30 is typed first. Without it the field would open at 30 and
    // the button's effect could not be seen.
    flow.OnEdit(names::kClassesMatches, "50");
    ASSERT_TRUE(ControlOf(lab.drawn, names::kClassesAsOurs).shown);
    flow.OnPress(names::kClassesAsOurs);
    EXPECT_EQ(ControlOf(lab.drawn, names::kClassesMatches).text, "30");
    flow.OnPress(names::kClassesRun);
    ASSERT_EQ(Lines().size(), 4u);
    // 13 of 30 is 43,33%, and the plot marks the same share.
    EXPECT_EQ(Lines()[3], "A nossa turma: o 1º jogador ganhou 13 de 30 partidas, 43,33%.");
    EXPECT_NE(SectionOf<LabPlot>(lab.drawn, names::kClassesPlot).svg.find("a nossa turma: 43,33%"), std::string::npos);

    // Of another size, it is said not to compare.
    flow.OnEdit(names::kClassesMatches, "100");
    // The tally is still 13 of 30 while the simulated classes now have 100 matches, so the line
    // gives the reason instead of the comparison.
    flow.OnPress(names::kClassesRun);
    EXPECT_EQ(Lines()[3], "A nossa turma jogou 30 partidas: a sua frequência, 43,33%, só se compara com turmas do "
                          "mesmo tamanho.");
}

TEST_F(LabClassesTest, FieldsOutOfRangeAreRefusedAndKeptAsTyped)
{
    struct Case {
        const char* classes;
        const char* matches;
        const char* refusal;
    };
    // Each row breaks one field: 0 is just under the range, "1 001" is 1001 with its thousands
    // space and just over it, and the last is left blank.
    for (const Case& row : {Case{"0", "30", "Em «Turmas» escreva de 1 a 1000."},
                            Case{"200", "1 001", "Em «Partidas de cada turma» escreva de 1 a 1000."},
                            Case{"", "30", "Falta o número em «Turmas»."}}) {
        flow.OnEdit(names::kClassesCount, row.classes);
        flow.OnEdit(names::kClassesMatches, row.matches);
        flow.OnPress(names::kClassesRun);
        // The whole list is compared, so the refusal must stand alone, with no lines from a run
        // beside it.
        EXPECT_EQ(Lines(), (std::vector<std::string>{row.refusal}));
        EXPECT_TRUE(Bars().rows.empty());
        EXPECT_EQ(ControlOf(lab.drawn, names::kClassesMatches).text, row.matches);
    }
}

} // namespace
} // namespace tarvelo::ui
