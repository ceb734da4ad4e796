// The board played through its buttons: whole matches, the end of a match
// and its messages, the reserve chip, a new match, the way out to the
// results, the instructions, and a player who gains more chips than the grid
// holds.
#include "board_fixture.h"
#include "core/rules.h"
#include "tests/desktop/support/keyboard.h"
#include "desktop/widgets/chip_shape.h"
#include "desktop/widgets/picture_frame.h"
#include "desktop/results_window.h"
#include "ui/board_layout.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tarvelo::testing {
namespace {

// Has to stay above the two message lists: globals in one source file are initialised from top to
// bottom, and Message reads this title while the lists are being built.
const QString kTitle = QStringLiteral("Tarvelo");

// Builds the record expected for one message box. The text goes through fromUtf8 because the
// winner messages contain accented letters.
DialogCall Message(const char* text)
{
    return {DialogCall::Kind::Message, QString::fromUtf8(text), kTitle};
}

// The lists are compared as a whole, so the order counts as well as the texts: first that the
// match is over, then who won.
const QList<DialogCall> kFirstPlayerWins = {Message("O jogo terminou !!"),
                                            Message("O vencedor é o 1º jogador")};
const QList<DialogCall> kSecondPlayerWins = {Message("O jogo terminou !!"),
                                             Message("O vencedor é o 2º jogador")};

class BoardWindowTest : public BoardTest {
protected:
    // Counts the chips the grid shows, which can be fewer than the player owns, as the grid has
    // only kGridSlots places.
    int VisibleChips(const char* array) const
    {
        int visible = 0;
        for (int k = 0; k < kGridSlots; ++k)
            visible += Chip(array, k).isVisibleTo(&window) ? 1 : 0;
        return visible;
    }
};

struct Faces {
    int die1;
    int die2;
};

// Ten throws to each player, every face and every difference among them; the
// second player takes the last two chips and wins 20 to 10.
const Faces kMatch[] = {
    {1, 1}, {1, 4}, {2, 3}, {2, 6}, {3, 5}, {6, 1}, {4, 6}, {5, 1}, {5, 5}, {1, 5},
    {6, 4}, {4, 1}, {2, 1}, {6, 3}, {3, 3}, {3, 6}, {6, 6}, {1, 6}, {4, 4}, {6, 2},
};

// A difference of 0 to 2 gives the first player one chip, and 3 to 5 gives the second player two.
// Ten throws each therefore use 10 + 20 = 30 chips, and the pile runs out exactly on the last
// throw without touching the reserve.
TEST_F(BoardWindowTest, WholeMatchIsShownThrowByThrowThenAnnounced)
{
    std::vector<std::pair<bool, bool>> buttonsAtMessages;
    // Runs while a message is open, which is the only time the steps between the two messages can
    // be seen; once the click returns, both are over. It holds a reference to a local vector, so
    // it must not be called after this test ends.
    dialogs.onMessage = [this, &buttonsAtMessages] {
        buttonsAtMessages.emplace_back(Get<QPushButton>(ui::board::kThrowButton).isEnabled(),
                                       Get<QPushButton>(ui::board::kNewMatchButton).isEnabled());
    };

    int thrown = 0;
    for (const Faces& faces : kMatch) {
        Throw(faces.die1, faces.die2);
        ++thrown;
        ExpectBoardShowsSession("after throw " + std::to_string(thrown));
        // The last throw is left out because its click also brings up the two closing messages
        // before it returns.
        if (thrown < static_cast<int>(std::size(kMatch))) {
            EXPECT_TRUE(dialogs.calls().isEmpty()) << "a message during the match";
        }
        if (thrown == 10)
            SaveShot("board-mid-match");
    }
    SaveShot("board-match-over");

    EXPECT_EQ(Get<QLineEdit>(ui::board::kPlayer1Chips).text(), "10");
    EXPECT_EQ(Get<QLineEdit>(ui::board::kPlayer2Chips).text(), "20");
    EXPECT_EQ(Get<QLineEdit>(ui::board::kThrows).text(), "20");
    EXPECT_EQ(Get<QLineEdit>(ui::board::kDifference).text(), "4");
    EXPECT_EQ(Get<QLabel>(ui::board::kChipsLeft).text(), "0");
    EXPECT_EQ(VisibleChips(ui::board::kPlayer1Grid), 10);
    EXPECT_EQ(VisibleChips(ui::board::kPlayer2Grid), 20);
    EXPECT_TRUE(Chip(ui::board::kPile, kReservePosition).isVisibleTo(&window))
        << "the reserve was not needed";

    EXPECT_EQ(dialogs.calls(), kSecondPlayerWins);
    // Throwing is stopped only once the end is read, and a new match offered
    // only once the winner is.
    const std::vector<std::pair<bool, bool>> expected = {{true, false}, {false, false}};
    EXPECT_EQ(buttonsAtMessages, expected);
    EXPECT_EQ(session.tally.matchesPlayed, 1);
    EXPECT_EQ(session.tally.matchesWonByPlayer2, 1);

    // The greyed-out throw button throws nothing.
    Click(ui::board::kThrowButton);
    // Two dice are rolled for each throw, so twenty throws make 40; a throw from the disabled
    // button would raise the number.
    EXPECT_EQ(dice.rolled(), 2 * std::size(kMatch));
    EXPECT_EQ(dialogs.calls().size(), 2);
    const QStringList round = {ui::board::kPlayer1Chips, ui::board::kPlayer2Chips,
                               ui::board::kEndButton,    ui::board::kThrows,
                               ui::board::kNewMatchButton, ui::board::kDifference,
                               ui::board::kDie1Box,      ui::board::kDie2Box,
                               ui::board::kInstructionsButton, ui::board::kPlayer1Chips};
    // TabRound starts from whatever has the focus, which after a match need not be the first text
    // box, so the starting point is set to match the expected list.
    Get<QLineEdit>(ui::board::kPlayer1Chips).setFocus();
    EXPECT_EQ(TabRound(), round) << "Começar de novo joins the round, Lançar dados leaves it";
}

// Catches a board that has changed its widgets but has not yet painted them when the message box
// opens and holds up the click.
TEST_F(BoardWindowTest, LastThrowIsOnScreenBeforeTheFirstMessage)
{
    // These throws use 10 + 18 = 28 chips. The two left go to the second player on the next throw,
    // whose difference is 4, so that throw ends the match and opens the messages.
    ThrowsFor(Player::First, 10);
    ThrowsFor(Player::Second, 9);
    QImage onScreen;
    QImage current;
    dialogs.onMessage = [this, &onScreen, &current] {
        // The match ends with two messages, and only the first is of interest; by the second the
        // screen may have caught up.
        if (!onScreen.isNull())
            return;
        // grabWindow reads the pixels that are on the screen, while grab has the widget paint
        // itself afresh. The two differ when the screen is behind.
        onScreen = window.screen()->grabWindow(window.winId()).toImage();
        current = window.grab().toImage();
    };
    // Other faces and counts than the throw before, so a stale screen shows.
    Throw(2, 6);

    ASSERT_FALSE(onScreen.isNull()) << "no message box";
    // Images in different formats do not compare equal even when they look the same, so both are
    // brought to one format first.
    EXPECT_TRUE(onScreen.convertToFormat(QImage::Format_RGB32)
                == current.convertToFormat(QImage::Format_RGB32))
        << "the window on screen is not the window as the last throw left it";
    const auto& face = Get<desktop::widgets::PictureFrame>(ui::board::kDie2Box).picture().toImage();
    const QRect box = Get<desktop::widgets::PictureFrame>(ui::board::kDie2Box).geometry();
    const int border = desktop::widgets::kBorder3dPixels;
    // Takes the border off each side to leave just the picture: the box for a 6 is 78 pixels
    // square, and 2 pixels less on every side gives the face's 74.
    const QImage boxOnScreen = onScreen.copy(box.adjusted(border, border, -border, -border));
    EXPECT_TRUE(boxOnScreen.convertToFormat(QImage::Format_RGB32)
                == face.convertToFormat(QImage::Format_RGB32))
        << "the second die's face is not on screen";
}

// 19 + 10 = 29 chips are gone, so one is left when a throw with a difference of 3 earns the second
// player two. The red reserve makes up the second chip, and the totals come to 31: 19 against 12.
TEST_F(BoardWindowTest, SecondPlayerTakingTheLastChipAlsoTakesTheRedReserve)
{
    ThrowsFor(Player::First, 19);
    ThrowsFor(Player::Second, 5);
    ASSERT_EQ(Get<QLabel>(ui::board::kChipsLeft).text(), "1");

    Throw(4, 1);

    ExpectBoardShowsSession("after the reserve is handed out");
    SaveShot("board-reserve");
    EXPECT_EQ(Get<QLineEdit>(ui::board::kPlayer2Chips).text(), "12");
    EXPECT_EQ(Get<QLabel>(ui::board::kChipsLeft).text(), "0");
    EXPECT_EQ(VisibleChips(ui::board::kPlayer2Grid), 12);
    // Slots count from 0, so the eleventh chip, the last blue one, is in slot 10 and the reserve
    // is the twelfth, in slot 11.
    EXPECT_EQ(Chip(ui::board::kPlayer2Grid, 10).fillColour(), QColor(0x00, 0x00, 0xFF));
    EXPECT_EQ(Chip(ui::board::kPlayer2Grid, 11).fillColour(), QColor(0xFF, 0x00, 0x00));
    EXPECT_FALSE(Chip(ui::board::kPile, kReservePosition).isVisibleTo(&window))
        << "the reserve is still in the pile";
    EXPECT_FALSE(Chip(ui::board::kPile, 1).isVisibleTo(&window));
    EXPECT_EQ(dialogs.calls(), kFirstPlayerWins);
}

TEST_F(BoardWindowTest, NewMatchAfterTheReserveRestoresTheStartingBoard)
{
    ThrowsFor(Player::First, 19);
    ThrowsFor(Player::Second, 5);
    Throw(4, 1);
    ASSERT_EQ(session.tally.matchesPlayed, 1);

    Click(ui::board::kNewMatchButton);

    ExpectBoardShowsSession("after Começar de novo");
    EXPECT_EQ(Get<QLabel>(ui::board::kChipsLeft).text(), "30");
    EXPECT_TRUE(Get<QLineEdit>(ui::board::kPlayer1Chips).text().isEmpty());
    EXPECT_EQ(VisibleChips(ui::board::kPlayer1Grid) + VisibleChips(ui::board::kPlayer2Grid), 0);
    // The shared check skips the colour of empty slots, so it would not notice a hidden chip that
    // stayed red. Such a chip would show the wrong colour when the next match filled that slot.
    EXPECT_EQ(Chip(ui::board::kPlayer2Grid, 11).fillColour(), QColor(0x00, 0x00, 0xFF))
        << "the reserve's slot keeps its red";
    EXPECT_EQ(Chip(ui::board::kPile, kReservePosition).fillColour(), QColor(0xFF, 0x00, 0x00));
    // The match was counted when it ended; starting another must not count it again.
    EXPECT_EQ(session.tally.matchesPlayed, 1);

    // And the new match plays.
    Throw(3, 3);
    ExpectBoardShowsSession("first throw of the new match");
    EXPECT_EQ(Get<QLineEdit>(ui::board::kPlayer1Chips).text(), "1");
}

// What a player types into a text box stays until the board's own text for
// that box changes.
TEST_F(BoardWindowTest, AThrowLeavesWhatWasTypedIntoABoxItDoesNotChange)
{
    ThrowsFor(Player::Second, 1);
    QLineEdit& second = Get<QLineEdit>(ui::board::kPlayer2Chips);
    second.setFocus();
    // Everything is selected so that typing replaces the "2" already in the box instead of adding
    // to it.
    second.selectAll();
    TypeText(second, QStringLiteral("dois"));
    ASSERT_EQ(second.text(), "dois");

    // Two throws for the first player leave the second player's count at 2, so the board has no
    // new text for that box. The full comparison with the session has to wait until later, as it
    // would expect "2" where the typed word stands.
    ThrowsFor(Player::First, 2);
    EXPECT_EQ(Get<QLineEdit>(ui::board::kPlayer1Chips).text(), "2");
    EXPECT_EQ(Get<QLineEdit>(ui::board::kThrows).text(), "3");
    EXPECT_EQ(second.text(), "dois");

    ThrowsFor(Player::Second, 1);
    EXPECT_EQ(second.text(), "4");
    ExpectBoardShowsSession("after the second player's next throw");
}

// The grid has 28 slots and the pile 30 chips, so a player who wins every throw runs past the
// grid. The count has to go on to 29 and 30 while the grid stays full, and the match still ends
// normally.
TEST_F(BoardWindowTest, FirstPlayersTwentyNinthAndThirtiethChipsAreCountedNotShown)
{
    ThrowsFor(Player::First, 28);
    EXPECT_EQ(VisibleChips(ui::board::kPlayer1Grid), 28);

    for (const char* count : {"29", "30"}) {
        ThrowsFor(Player::First, 1);
        ExpectBoardShowsSession(std::string("chip ") + count);
        EXPECT_EQ(Get<QLineEdit>(ui::board::kPlayer1Chips).text(), count);
        EXPECT_EQ(VisibleChips(ui::board::kPlayer1Grid), 28);
    }
    EXPECT_EQ(Get<QLabel>(ui::board::kChipsLeft).text(), "0");
    EXPECT_EQ(dialogs.calls(), kFirstPlayerWins);
}

// Both players have chips when the button is pressed, so the zeros in the tally show that an
// unfinished match counts for nobody, and the zero throws that it was cleared.
TEST_F(BoardWindowTest, EndingMidMatchOpensTheResultsWithNothingCounted)
{
    Throw(6, 6);
    Throw(6, 1);

    Click(ui::board::kEndButton);

    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(program.windows.Results().widget().isVisible());
    EXPECT_EQ(session.tally.matchesPlayed, 0);
    EXPECT_EQ(session.tally.matchesWonByPlayer1, 0);
    EXPECT_EQ(session.tally.matchesWonByPlayer2, 0);
    EXPECT_EQ(session.match.throws, 0) << "the unfinished match is kept";
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

TEST_F(BoardWindowTest, InstructionsPressedTwiceShowOneWindowBesideTheBoard)
{
    Click(ui::board::kInstructionsButton);
    Click(ui::board::kInstructionsButton);

    QList<QWidget*> shown;
    // The list of top-level widgets also holds windows that exist but are hidden, so only the
    // visible ones other than the board are collected.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top != &window && top->isVisible())
            shown.append(top);
    }
    // Taking the first element of an empty list is not allowed, so a wrong size has to end the
    // test before the next line.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first(), &program.windows.Instructions());
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(Get<QPushButton>(ui::board::kThrowButton).isEnabled());
}

} // namespace
} // namespace tarvelo::testing
