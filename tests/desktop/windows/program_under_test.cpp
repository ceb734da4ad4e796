/*
 * Drives the program the way a player does, by queuing what the dialogs and dice will answer and
 * then clicking real buttons. The scripted answer has to be in place before the click that uses
 * it. Clicks go through one helper that checks the button can be clicked, and a second helper
 * makes that click from inside a running event loop, for buttons that end the program.
 */
#include "program_under_test.h"

#include "tests/support/scripted_throws.h"
#include "desktop/widgets/window_builder.h"
#include "desktop/board_window.h"
#include "desktop/results_window.h"
#include "desktop/title_window.h"
#include "ui/board_layout.h"
#include "ui/title_layout.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <utility>

namespace tarvelo::testing {

void ProgramUnderTest::StartSession(std::optional<QString> name1, std::optional<QString> name2)
{
    dialogs.Answer(std::move(name1));
    dialogs.Answer(std::move(name2));
    Click(title(), ui::title::kStartButton);
}

void ProgramUnderTest::Throw(std::string_view gainers)
{
    std::size_t turn = 0;
    for (const char gainer : gainers) {
        // Each player's faces taken in turn, so every difference is thrown.
        const Faces faces = FacesFor(gainer == kFirstGains ? Player::First : Player::Second, turn++);
        // One throw is queued and used up per turn, so the dice never hold more than the next
        // click needs.
        dice.Add(faces.die1, faces.die2);
        Click(board(), ui::board::kThrowButton);
    }
}

QWidget& ProgramUnderTest::title()
{
    return windows.Title().widget();
}

QWidget& ProgramUnderTest::board()
{
    return windows.Board().widget();
}

QWidget& ProgramUnderTest::results()
{
    return windows.Results().widget();
}

QWidget& ProgramUnderTest::instructions()
{
    return windows.Instructions();
}

void Click(const QWidget& window, const char* control)
{
    auto& button = desktop::widgets::Control<QPushButton>(window, control);
    EXPECT_TRUE(button.isVisible() && button.isEnabled())
        << window.objectName().toStdString() << "." << control << " cannot be clicked";
    QTest::mouseClick(&button, Qt::LeftButton);
}

int ClickInEventLoop(const QWidget& window, const char* control)
{
    // A click that fails to end the program must fail the test, not hang it.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(kLoopNotEnded); });
    watchdog.start(std::chrono::seconds(10));
    // The zero timer fires only once exec() is running. Clicking before that would lose the
    // request to quit, since exit() has no effect on a loop not yet started.
    QTimer::singleShot(0, &window, [&window, control] { Click(window, control); });
    return QApplication::exec();
}

int VisibleWindows()
{
    int visible = 0;
    // Qt also lists top-level widgets that are hidden, so each is asked whether it is visible.
    for (const QWidget* widget : QApplication::topLevelWidgets())
        visible += widget->isVisible() ? 1 : 0;
    return visible;
}

} // namespace tarvelo::testing
