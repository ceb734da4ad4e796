// The board played from the keyboard alone: Space and Enter press the
// focused button, and the focus goes where the next step is.
#include "board_fixture.h"
#include "ui/board_layout.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <utility>

namespace tarvelo::testing {
namespace {

QString Focused()
{
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("nothing");
}

class BoardKeyboard : public BoardTest {
protected:
    // A key pressed and released wherever the focus is.
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
};

TEST_F(BoardKeyboard, SpaceEnterAndReturnEachPressTheFocusedButtonOnce)
{
    Get<QPushButton>(ui::board::kThrowButton).setFocus();
    int throws = 0;
    // The keypad's Enter comes with the keypad modifier, as a real keyboard
    // sends it.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Space, Qt::NoModifier},
        {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}};
    for (const auto& [key, modifiers] : keys) {
        dice.Add(6, 6);
        Press(key, modifiers);
        EXPECT_EQ(Get<QLineEdit>(ui::board::kThrows).text(), QString::number(++throws))
            << "key " << key << " with modifiers " << modifiers.toInt();
    }
    // With Ctrl the key is not a press.
    Press(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(Get<QLineEdit>(ui::board::kThrows).text(), QString::number(throws));
    // Held down, the key presses once.
    dice.Add(6, 6);
    QTest::sendKeyEvent(QTest::KeyAction::Press, QApplication::focusWidget(), Qt::Key_Return, QString(),
                        Qt::NoModifier);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(QApplication::focusWidget(), &repeat);
    EXPECT_EQ(dice.rolled(), 2U * 5);
}

TEST_F(BoardKeyboard, EnterInATextBoxPressesNothing)
{
    Get<QLineEdit>(ui::board::kPlayer1Chips).setFocus();
    Press(Qt::Key_Return);
    Press(Qt::Key_Enter);
    Press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(dice.rolled(), 0U);
    EXPECT_TRUE(Get<QLineEdit>(ui::board::kThrows).text().isEmpty());
    EXPECT_TRUE(window.isVisible());
}

TEST_F(BoardKeyboard, KeepingOnPressingSpacePlaysMatchAfterMatchAndNeverEndsTheGame)
{
    Get<QPushButton>(ui::board::kThrowButton).setFocus();
    for (int match = 1; match <= 2; ++match) {
        for (int throwIndex = 0; throwIndex < 15; ++throwIndex) {
            EXPECT_EQ(Focused(), ui::board::kThrowButton) << "match " << match << ", throw " << throwIndex;
            dice.Add(6, 1);
            Press(Qt::Key_Space);
        }
        EXPECT_EQ(session.tally.matchesPlayed, match);
        EXPECT_EQ(Focused(), ui::board::kNewMatchButton) << "the next step is a new match";
        Press(Qt::Key_Space);
        EXPECT_EQ(Focused(), ui::board::kThrowButton) << "a new match starts with a throw";
    }
    EXPECT_TRUE(window.isVisible()) << "the game ended without being asked to";
    EXPECT_EQ(dialogs.calls().size(), 4);
}

} // namespace
} // namespace tarvelo::testing
