// The results window: texts taken from the tally once, when the window is
// created, a match in progress left out, and "Sair" ending the program.
#include "program_under_test.h"

#include "desktop/widgets/window_builder.h"
#include "ui/board_layout.h"
#include "ui/results_layout.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <string>

namespace tarvelo::testing {
namespace {

std::string TextOf(const QWidget& window, const char* box)
{
    return desktop::widgets::Control<QLineEdit>(window, box).text().toStdString();
}

class ResultsWindow : public ::testing::Test {
protected:
    // Leaves each test with the board open and no match completed. Start comes first because
    // StartSession clicks a button of the title window, and the click helper requires that button
    // to be visible.
    ResultsWindow()
    {
        program.Start();
        program.StartSession(QStringLiteral("Ana"), QStringLiteral("Rui"));
    }

    ProgramUnderTest program;
};

TEST_F(ResultsWindow, WithNoCompletedMatchShowsZeroInAllFiveFields)
{
    program.Throw("121"); // a match in progress does not count
    Click(program.board(), ui::board::kEndButton);

    EXPECT_FALSE(program.board().isVisible());
    ASSERT_TRUE(program.results().isVisible());
    EXPECT_EQ(desktop::widgets::Control<QLabel>(program.results(), ui::results::kPlayer1Name).text(),
              QStringLiteral("Ana"));
    EXPECT_EQ(desktop::widgets::Control<QLabel>(program.results(), ui::results::kPlayer2Name).text(),
              QStringLiteral("Rui"));
    // With no matches played a frequency has nothing to divide by; the field then shows a plain
    // "0", without decimals or a percent sign.
    for (const char* box : {ui::results::kPlayer1Wins, ui::results::kPlayer1Frequency, ui::results::kPlayer2Wins,
                            ui::results::kPlayer2Frequency, ui::results::kMatchesPlayed})
        EXPECT_EQ(TextOf(program.results(), box), "0") << box;
}

TEST_F(ResultsWindow, KeepsTheTextsItWasCreatedWith)
{
    Click(program.board(), ui::board::kEndButton);
    // Changes the tally behind the window's back, after the click that created it. Texts read
    // again on show() would give 2 matches and a frequency of one half, so the zeros below prove
    // that hiding and showing does not refresh them.
    program.session.tally = {.matchesPlayed = 2, .matchesWonByPlayer1 = 1, .matchesWonByPlayer2 = 1};
    program.results().hide();
    program.results().show();

    EXPECT_EQ(TextOf(program.results(), ui::results::kMatchesPlayed), "0");
    EXPECT_EQ(TextOf(program.results(), ui::results::kPlayer1Frequency), "0");
}

TEST_F(ResultsWindow, SairEndsTheProgramWithStatusZero)
{
    Click(program.board(), ui::board::kEndButton);

    // The click is made inside the event loop so that the loop's exit status can be checked; a
    // loop that never ended would return kLoopNotEnded instead of 0.
    EXPECT_EQ(ClickInEventLoop(program.results(), ui::results::kQuitButton), 0);
    EXPECT_EQ(VisibleWindows(), 0);
}

} // namespace
} // namespace tarvelo::testing
