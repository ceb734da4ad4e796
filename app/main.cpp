// The program's entry: the command-line modes, or else the application, the
// session in its starting state with the dice it is played with, the game's
// flow over the desktop windows, then the title window and the event loop.
#include "app/desktop_application.h"
#include "app/run_command_line.h"
#include "app/termination_signals.h"
#include "core/dice.h"
#include "core/session.h"
#include "windows/game_flow.h"
#include "windows/platform/program.h"
#include "windows/platform/qt_dialogs.h"
#include "windows/qt/qt_windows.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The command-line modes need no display and open no window.
    if (const auto status = tarvelo::app::RunCommandLine(argc, argv))
        return *status;
    tarvelo::app::DesktopApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tarvelo"));
    // Lets a Wayland desktop match the windows to the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tarvelo.Tarvelo"));
    // No display name: the window system would append it to every caption,
    // and the results window's caption is "Form3" alone.
    tarvelo::windows::InstallFontSubstitution();
    tarvelo::windows::InstallPortugueseQtTexts();
    tarvelo::app::QuitOnTerminationSignals();

    tarvelo::Session session;
    tarvelo::RandomDice dice;
    tarvelo::windows::QtDialogs dialogs;
    tarvelo::windows::GameFlow flow(session, dice, dialogs);
    tarvelo::windows::QtWindows windows(flow);
    flow.Start(windows);
    return QApplication::exec();
}
