// The instructions window opened from the board: one window however often
// "Instruções" is pressed, and a new one once the user has closed it.
#include "program_under_test.h"
#include "ui/board_layout.h"
#include "ui/instructions_layout.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

namespace tarvelo::testing {
namespace {

// Counts by object name among the top-level windows, so a second instructions window would be
// noticed even if the program kept a reference to only one of them. Hidden windows do not count.
int InstructionWindowsShown()
{
    int shown = 0;
    for (const QWidget* widget : QApplication::topLevelWidgets())
        shown += widget->objectName() == ui::instructions::kWindow && widget->isVisible() ? 1 : 0;
    return shown;
}

TEST(InstructionsWindow, OneWindowForEveryPressUntilClosedThenANewOne)
{
    ProgramUnderTest program;
    program.Start();
    program.StartSession(QStringLiteral("Ana"), QStringLiteral("Rui"));

    Click(program.board(), ui::board::kInstructionsButton);
    // A QPointer turns null when its widget is destroyed, which a plain pointer or reference could
    // not show after the close below.
    const QPointer<QWidget> first = &program.instructions();
    EXPECT_TRUE(first->isVisible());
    Click(program.board(), ui::board::kInstructionsButton);
    EXPECT_EQ(&program.instructions(), first.data());
    EXPECT_EQ(InstructionWindowsShown(), 1);
    EXPECT_TRUE(program.board().isVisible()) << "the board stays open beside the instructions";

    first->close();
    // No event loop runs in this test, so a deletion left for later would stay in the queue;
    // sending the deferred deletes by hand carries it out now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(first.isNull()) << "closing the window did not destroy it";
    EXPECT_EQ(InstructionWindowsShown(), 0);

    Click(program.board(), ui::board::kInstructionsButton);
    EXPECT_EQ(InstructionWindowsShown(), 1);
    EXPECT_TRUE(program.instructions().isVisible());
}

TEST(InstructionsWindow, APressBringsAMinimisedWindowBackInFront)
{
    ProgramUnderTest program;
    program.Start();
    program.StartSession(QStringLiteral("Ana"), QStringLiteral("Rui"));
    Click(program.board(), ui::board::kInstructionsButton);
    QWidget& instructions = program.instructions();
    // The minimised flag is added to the state the window already has, so its other flags are
    // kept.
    instructions.setWindowState(instructions.windowState() | Qt::WindowMinimized);
    // Without this check the test would pass on a platform that ignored the request to minimise.
    ASSERT_TRUE(instructions.isMinimized());

    Click(program.board(), ui::board::kInstructionsButton);

    // The same address means the window was restored, not replaced by a new one.
    EXPECT_EQ(&program.instructions(), &instructions);
    EXPECT_FALSE(instructions.isMinimized());
    EXPECT_TRUE(instructions.isVisible());
    EXPECT_EQ(InstructionWindowsShown(), 1);
}

} // namespace
} // namespace tarvelo::testing
