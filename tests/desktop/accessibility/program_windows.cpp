/*
 * Opens each window on one shared session and plays on the board through mouse clicks on its
 * buttons. Only Open shows windows: Throw, Click and OnBoard reach for the board without showing
 * it, so a test opens it first.
 */
#include "program_windows.h"

#include "core/results.h"
#include "ui/board_layout.h"
#include "ui/layout.h"
#include "desktop/widgets/window_builder.h"
#include "desktop/board_window.h"
#include "desktop/results_window.h"
#include "desktop/title_window.h"

#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace tarvelo::testing {

QWidget& ProgramWindows::Open(Window which)
{
    QWidget* window = nullptr;
    switch (which) {
    case Window::Title:
        Start();
        window = &windows.Title().widget();
        break;
    case Window::Board:
        // Once: the session starts when the board first opens.
        window = &windows.Board().widget();
        if (!window->isVisible())
            OpenBoard("Ana Gonçalves", "Rui");
        break;
    case Window::Results:
        // Built from the session anew on each call, so throws made since the last opening count.
        windows.ShowResults(BuildResults(session, "."));
        window = &windows.Results().widget();
        break;
    case Window::Instructions:
        windows.ShowInstructions();
        window = &windows.Instructions();
        break;
    }
    // A timeout fails the test without ending it; the caller still gets the window.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    return *window;
}

void ProgramWindows::Throw(int die1, int die2)
{
    // Before the click, which is handled before mouseClick returns.
    dice.Add(die1, die2);
    Click(ui::board::kThrowButton);
}

void ProgramWindows::Click(const char* button)
{
    auto& pushButton = desktop::widgets::Control<QPushButton>(windows.Board().widget(), button);
    QTest::mouseClick(&pushButton, Qt::LeftButton);
}

QObject& ProgramWindows::OnBoard(const char* name)
{
    // Searched as QObject, so that a chip group need not be a widget; deeper descendants never
    // match.
    auto* object = windows.Board().widget().findChild<QObject*>(QString::fromUtf8(name),
                                                              Qt::FindDirectChildrenOnly);
    // Aborts the whole run, since a reference cannot report a missing object.
    if (!object)
        qFatal("the board has no control or chip group %s", name);
    return *object;
}

std::vector<std::string> BoardLines()
{
    std::vector<std::string> names;
    for (const ui::ControlSpec& row : ui::BoardLayout().controls) {
        if (row.kind == ui::ControlKind::Line)
            names.push_back(row.name);
    }
    return names;
}

} // namespace tarvelo::testing
