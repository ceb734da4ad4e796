/*
 * Drives the program's real windows for the accessibility tests. Open shows one window and waits
 * until it is on screen, while Throw, Click and OnBoard act on the board alone, through the names
 * its controls carry.
 */
#include "tests/accessibility/program_windows.h"

#include "windows/board_window.h"
#include "windows/platform/window_builder.h"
#include "windows/results_window.h"
#include "windows/title_window.h"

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
        window = &forms.form1().widget();
        break;
    case Window::Board:
        forms.Form2().Show();
        window = &forms.Form2().widget();
        break;
    case Window::Results:
        window = &forms.Form3().widget();
        break;
    case Window::Instructions:
        window = &forms.Form4();
        break;
    }
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    return *window;
}

void ProgramWindows::Throw(int die1, int die2)
{
    // The faces go in before the click, because mouseClick delivers its events before it returns.
    dice.Add(die1, die2);
    Click("Command1");
}

void ProgramWindows::Click(const char* button)
{
    auto& pushButton = windows::Control<QPushButton>(forms.Form2().widget(), button);
    QTest::mouseClick(&pushButton, Qt::LeftButton);
}

QObject& ProgramWindows::OnBoard(const char* name)
{
    // Only direct children are searched, so a name nested deeper counts as missing. qFatal then
    // ends the program, and the reference returned is never null.
    auto* object = forms.Form2().widget().findChild<QObject*>(QString::fromUtf8(name),
                                                              Qt::FindDirectChildrenOnly);
    if (!object)
        qFatal("the board has no control or chip group %s", name);
    return *object;
}

} // namespace tarvelo::testing
