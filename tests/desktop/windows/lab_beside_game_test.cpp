// The lab beside the game in one run: it offers the tally of the game's
// completed matches, read again as each match ends and whenever it is
// asked, puts it into the class's fields on request, opens inside the
// screen, and "Sair" ends it with the game.
#include "program_under_test.h"

#include "desktop/lab_placement.h"
#include "desktop/widgets/window_builder.h"
#include "lab/match_odds.h"
#include "ui/board_layout.h"
#include "ui/lab_names.h"
#include "ui/lab_view.h"
#include "tests/support/lab_sections.h"
#include "ui/results_layout.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace tarvelo::testing {
namespace {

namespace names = ui::lab_window;

// Fifteen throws of two chips to the second player, or thirty of one to the
// first: the whole pile to one of them.
constexpr std::string_view kSecondWinsAll = "222222222222222";
constexpr std::string_view kFirstWinsAll = "111111111111111111111111111111";

class LabBesideGame : public ::testing::Test {
protected:
    LabBesideGame()
    {
        program.OpenLab(",");
        program.Start();
    }

    QWidget& lab() { return program.lab->window; }
    std::string GameLine() { return desktop::widgets::Control<QLabel>(lab(), names::kGameLine).text().toStdString(); }

    void Activate(QWidget& window)
    {
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    ProgramUnderTest program;
};

TEST_F(LabBesideGame, OffersNothingUntilAMatchOfTheGameHasEnded)
{
    EXPECT_TRUE(lab().isVisible());
    EXPECT_EQ(GameLine(), "Neste jogo ainda não acabou nenhuma partida.");
    EXPECT_FALSE(desktop::widgets::Control<QPushButton>(lab(), names::kUseGame).isVisibleTo(&lab()));

    program.StartSession(QStringLiteral("Ana"), QStringLiteral("Rui"));
    program.Throw("1212"); // a match on the board is not yet in the tally
    Activate(lab());
    EXPECT_EQ(GameLine(), "Neste jogo ainda não acabou nenhuma partida.");
    EXPECT_FALSE(desktop::widgets::Control<QPushButton>(lab(), names::kUseGame).isVisibleTo(&lab()));
}

// A name that would reverse the rest of the lab's sentence and stretch the
// window far past the screen: isolated and cut short there, while the board
// keeps it as it was typed.
TEST_F(LabBesideGame, ANameKeepsToItsPlaceInTheLabsSentence)
{
    const QString name = QStringLiteral("\u202E") + QString(100000, QLatin1Char('a'));
    program.StartSession(name, QStringLiteral("Rui"));
    program.Throw(kFirstWinsAll);
    Activate(lab());
    EXPECT_EQ(GameLine(),
              "Neste jogo: 1 partida, 1 ganha por \u2068\u202E" + std::string(38, 'a') + "…\u2069 (1º jogador).");
    // Nothing needs the lab's content wider than the window shows it.
    const auto* scroll = lab().findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_LE(scroll->widget()->minimumSizeHint().width(), scroll->viewport()->width());
    EXPECT_EQ(desktop::widgets::Control<QLabel>(program.board(), ui::board::kPlayer1Name).text(), name);
}

TEST_F(LabBesideGame, TheButtonPutsTheGamesCurrentTallyIntoTheClasssFields)
{
    program.StartSession(QStringLiteral("Ana"), QStringLiteral("Rui"));
    program.Throw(kSecondWinsAll);
    Click(program.board(), ui::board::kNewMatchButton);
    program.Throw(kFirstWinsAll);
    Activate(lab());
    EXPECT_EQ(GameLine(), "Neste jogo: 2 partidas, 1 ganha por Ana (1º jogador).");
    auto& use = desktop::widgets::Control<QPushButton>(lab(), names::kUseGame);
    ASSERT_TRUE(use.isVisibleTo(&lab()));
    EXPECT_EQ(use.text(), QStringLiteral("Usar as partidas deste jogo"));
    EXPECT_EQ(desktop::widgets::Control<QLabel>(lab(), names::kClassLines).text().split(QLatin1Char('\n')).first(),
              QStringLiteral("Ainda não há partidas da turma: escreva-as nos campos acima ou use as deste jogo."));

    // One more match, and one on the board, after the lab last looked.
    Click(program.board(), ui::board::kNewMatchButton);
    program.Throw(kFirstWinsAll);
    Click(program.board(), ui::board::kNewMatchButton);
    program.Throw("12");
    QTest::mouseClick(&use, Qt::LeftButton);
    EXPECT_EQ(GameLine(), "Neste jogo: 3 partidas, 2 ganhas por Ana (1º jogador).");
    EXPECT_EQ(desktop::widgets::Control<QLineEdit>(lab(), names::kClassMatches).text(), QStringLiteral("3"));
    EXPECT_EQ(desktop::widgets::Control<QLineEdit>(lab(), names::kClassWins).text(), QStringLiteral("2"));
    const ui::LabView expected = ui::LabViewOf({lab::AnalyseMatch(), {3, 2}, std::nullopt, std::nullopt}, ",");
    EXPECT_EQ(desktop::widgets::Control<QLabel>(lab(), names::kClassLines).text().split(QLatin1Char('\n')),
              [&] {
                  QStringList lines;
                  for (const std::string& line : LinesOf(expected, names::kClassLines))
                      lines << QString::fromStdString(line);
                  return lines;
              }());
    EXPECT_EQ(LinesOf(expected, names::kClassLines).front(), "O 1º jogador ganhou 2 de 3 partidas: 66,67%.");
    // Said where the focus lands, for a screen reader.
    EXPECT_EQ(QApplication::focusWidget(), &desktop::widgets::Control<QLabel>(lab(), names::kClassLines));

    // The results window counts the same matches.
    Click(program.board(), ui::board::kEndButton);
    EXPECT_EQ(desktop::widgets::Control<QLineEdit>(program.results(), ui::results::kPlayer1Wins).text(), QStringLiteral("2"));
}

// Nobody clicks into the lab: it reads each match as it ends, while the
// match's messages are still to come.
TEST_F(LabBesideGame, FollowsEachEndedMatchWithoutAClick)
{
    program.StartSession(QStringLiteral("Ana"), QStringLiteral("Rui"));
    struct Match {
        std::string_view throws;
        const char* line;
    };
    bool first = true;
    for (const Match& match : {Match{kSecondWinsAll, "Neste jogo: 1 partida, nenhuma ganha por Ana (1º jogador)."},
                               Match{kFirstWinsAll, "Neste jogo: 2 partidas, 1 ganha por Ana (1º jogador)."},
                               Match{kFirstWinsAll, "Neste jogo: 3 partidas, 2 ganhas por Ana (1º jogador)."}}) {
        if (!first)
            Click(program.board(), ui::board::kNewMatchButton);
        first = false;
        program.Throw(match.throws);
        EXPECT_EQ(GameLine(), match.line);
        EXPECT_TRUE(desktop::widgets::Control<QPushButton>(lab(), names::kUseGame).isVisibleTo(&lab()));
    }
    EXPECT_FALSE(lab().isActiveWindow());
}

// Inside the screen's available area, frame and all, however small the
// screen: nothing of the lab is out of reach.
TEST_F(LabBesideGame, OpensInsideTheScreensAvailableArea)
{
    const QRect area = lab().screen()->availableGeometry();
    EXPECT_TRUE(area.contains(lab().geometry())) << lab().width() << "×" << lab().height();
    EXPECT_LE(lab().width(), desktop::kWidestLab);
}

TEST_F(LabBesideGame, SairEndsTheLabWithTheGame)
{
    program.StartSession(QStringLiteral("Ana"), QStringLiteral("Rui"));
    Click(program.board(), ui::board::kEndButton);
    EXPECT_EQ(ClickInEventLoop(program.results(), ui::results::kQuitButton), 0);
    EXPECT_FALSE(lab().isVisible());
    EXPECT_EQ(VisibleWindows(), 0);
}

} // namespace
} // namespace tarvelo::testing
