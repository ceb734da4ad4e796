// The lab's watched matches through the lab's flow: each button's step,
// the ticks that play by themselves at a pace, what is drawn and said, a
// seed refused, and the same matches as the simulation's first ones.
#include "ui/lab_flow.h"

#include "lab/simulation.h"
#include "ui/lab_names.h"
#include "tests/support/lab_fakes.h"
#include "tests/support/lab_sections.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace tarvelo::ui {
namespace {

namespace names = lab_window;
using namespace std::chrono_literals;
using testing::ControlOf;
using testing::LinesOf;
using testing::SectionOf;

// Presses and edits go in through flow, what it draws and says is read back from lab, and a test
// moves play forward itself by calling ticker.Tick().
class LabWatchTest : public ::testing::Test {
protected:
    LabWatchTest()
    {
        // The lab is shown before the first edit. The seed is fixed because later checks depend on
        // it: 2026 is named in the sentences and is the seed given to the simulation.
        flow.ShowOn(lab);
        flow.OnEdit(names::kSeed, "2026");
    }

    // The three readers look into lab.drawn as it stands at the call, so they are called again
    // after each press instead of keeping a result.
    [[nodiscard]] const std::vector<std::string>& Lines() const { return LinesOf(lab.drawn, names::kWatchLines); }
    [[nodiscard]] const LabTable& Shares() const { return SectionOf<LabTable>(lab.drawn, names::kWatchShares); }
    [[nodiscard]] const LabControl& Control(const char* name) const { return ControlOf(lab.drawn, name); }

    testing::RecordingLab lab;
    testing::HeldRunner runner;
    testing::HeldTicker ticker;
    // Declared last: it is built on runner and ticker, which must exist before it and outlive it.
    LabFlow flow{runner, ticker};
};

TEST_F(LabWatchTest, OneThrowThenOneMatchAreDrawnAndSaid)
{
    // Before any throw: the board with a full pile, and what to press.
    EXPECT_FALSE(SectionOf<LabPlot>(lab.drawn, names::kWatchBoard).svg.empty());
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "Ainda não se lançaram os dados: carregue em «Um lançamento», «Uma partida» ou «Jogar»."}));
    EXPECT_TRUE(Shares().rows.empty());
    EXPECT_FALSE(Control(names::kWatchRestart).enabled);
    EXPECT_TRUE(SectionOf<LabControls>(lab.drawn, names::kWatchRow)
                    .sentence.starts_with("As primeiras partidas que «Simular» joga com a semente 2026, "));

    // A copy, not a reference, since the next press draws the board again and the two pictures are
    // compared.
    const std::string emptyBoard = SectionOf<LabPlot>(lab.drawn, names::kWatchBoard).svg;
    // Titled with the seed the first throw will take, as the sentence says.
    EXPECT_NE(emptyBoard.find("Partida 1 da semente 2026"), std::string::npos);
    flow.OnPress(names::kWatchThrow);
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines()[0], "Partida 1, lançamento 1.");
    EXPECT_TRUE(Lines()[1].starts_with("Dados ")) << Lines()[1];
    EXPECT_NE(SectionOf<LabPlot>(lab.drawn, names::kWatchBoard).svg, emptyBoard);
    // Said at once, the focus left on the button.
    ASSERT_FALSE(lab.said.empty());
    EXPECT_EQ(lab.said.back(), Lines()[0] + " " + Lines()[1]);
    EXPECT_TRUE(SectionOf<LabSentences>(lab.drawn, names::kWatchLines).news);
    EXPECT_FALSE(ticker.Ticking());

    // Match 1 already has one throw, and this press plays it out: the line still speaks of match
    // 1, not of a second one.
    flow.OnPress(names::kWatchMatch);
    ASSERT_EQ(Lines().size(), 3u);
    EXPECT_TRUE(Lines()[0].starts_with("A partida 1 acabou ao fim de ")) << Lines()[0];
    EXPECT_TRUE(Lines()[2].starts_with("Em 1 partida o 1º jogador ganhou ")) << Lines()[2];
    EXPECT_TRUE(Lines()[2].ends_with("; a probabilidade exata é 48,07%.")) << Lines()[2];
    ASSERT_EQ(Shares().rows.size(), 1u);
    EXPECT_FALSE(SectionOf<LabPlot>(lab.drawn, names::kWatchPlot).svg.empty());
    EXPECT_TRUE(Control(names::kWatchRestart).enabled);
}

TEST_F(LabWatchTest, PlaysByItselfAtItsPaceUntilPausedOrAStepIsAsked)
{
    flow.OnPress(names::kWatchPlay);
    ASSERT_TRUE(ticker.Ticking());
    EXPECT_EQ(ticker.pace, 500ms);
    EXPECT_EQ(Control(names::kWatchPlay).caption, "Pausa");
    // Nothing said throw after throw.
    EXPECT_FALSE(SectionOf<LabSentences>(lab.drawn, names::kWatchLines).news);
    // Counted after the press, so that only the three ticks are measured.
    const std::size_t said = lab.said.size();
    for (int tick = 1; tick <= 3; ++tick) {
        ticker.Tick();
        // Play itself throws nothing, so the first tick shows throw 1. Three ticks cannot end the
        // match, as 30 chips at 2 a throw at most need 15.
        EXPECT_EQ(Lines().front(), "Partida 1, lançamento " + std::to_string(tick) + ".");
    }
    EXPECT_EQ(lab.said.size(), said);

    // Faster, up to a throw a frame, and slower again, while it plays.
    for (const auto pace : {200ms, 100ms, 0ms, 0ms}) {
        // From 500 ms the presses give 200, 100 and 0; the fourth finds the end and leaves 0 as it
        // is.
        flow.OnPress(names::kWatchFaster);
        EXPECT_EQ(ticker.pace, pace);
    }
    EXPECT_FALSE(Control(names::kWatchFaster).enabled);
    EXPECT_TRUE(SectionOf<LabControls>(lab.drawn, names::kWatchRow)
                    .sentence.ends_with("Velocidade: um lançamento de cada vez que o ecrã se desenha."));
    for (int step = 0; step < 5; ++step)
        flow.OnPress(names::kWatchSlower);
    EXPECT_EQ(ticker.pace, 1000ms);
    EXPECT_FALSE(Control(names::kWatchSlower).enabled);

    flow.OnPress(names::kWatchPlay);
    EXPECT_FALSE(ticker.Ticking());
    EXPECT_EQ(Control(names::kWatchPlay).caption, "Jogar");
    flow.OnPress(names::kWatchPlay);
    ASSERT_TRUE(ticker.Ticking());
    // A step asked for during play pauses it and still throws once. Three ticks and this press
    // make throw 4, so changing the pace and pausing threw nothing.
    flow.OnPress(names::kWatchThrow);
    EXPECT_FALSE(ticker.Ticking());
    EXPECT_EQ(Lines().front(), "Partida 1, lançamento 4.");
}

TEST_F(LabWatchTest, TheMatchesAreTheSimulationsFirstWithTheSameSeed)
{
    // Above ten, so that the table has to leave a match out: rows 1 to 10 and row 12 make 11 rows.
    constexpr std::uint64_t kMatches = 12;
    for (std::uint64_t match = 0; match < kMatches; ++match)
        flow.OnPress(names::kWatchMatch);
    // With a checkpoint at each match, points[n - 1] holds the first player's wins after n
    // matches; the row of match 12 is compared with points[11].
    std::vector<std::uint64_t> checkpoints;
    for (std::uint64_t n = 1; n <= kMatches; ++n)
        checkpoints.push_back(n);
    const auto run = lab::Simulate(
        {.matches = kMatches, .seed = 2026, .threads = 1, .checkpoints = checkpoints, .cancel = nullptr, .progress = {}});
    // Every match up to ten in the table, then the last.
    ASSERT_EQ(Shares().rows.size(), 11u);
    for (const std::vector<std::string>& row : Shares().rows)
        EXPECT_EQ(row[2], std::to_string(run->points[std::stoull(row[0]) - 1].player1Wins)) << "match " << row[0];
    EXPECT_EQ(Shares().rows.back()[0], "12");

    // Again from the start with another seed.
    flow.OnEdit(names::kSeed, "7");
    // The new seed is typed before the restart, which empties the table and names that seed in the
    // sentence.
    flow.OnPress(names::kWatchRestart);
    EXPECT_TRUE(Shares().rows.empty());
    EXPECT_TRUE(SectionOf<LabControls>(lab.drawn, names::kWatchRow).sentence.find("semente 7,") != std::string::npos);
}

TEST_F(LabWatchTest, ASeedThatIsNoneIsRefusedUntilItIsOne)
{
    flow.OnEdit(names::kSeed, "dois mil");
    flow.OnPress(names::kWatchPlay);
    EXPECT_FALSE(ticker.Ticking());
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_TRUE(Lines().front().find("«Semente»") != std::string::npos) << Lines().front();
    // A space between the thousands is accepted, and the next press goes through with no step in
    // between to clear the refusal.
    flow.OnEdit(names::kSeed, "2 026");
    flow.OnPress(names::kWatchThrow);
    EXPECT_EQ(Lines().front(), "Partida 1, lançamento 1.");
}

} // namespace
} // namespace tarvelo::ui
