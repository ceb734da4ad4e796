// The program's entry: the command-line modes, or else the application and
// either the lab's window alone or the game: the session in its starting
// state with the dice it is played with, the game's flow over the desktop
// windows (and the lab's window beside them, if asked), then the title
// window and the event loop.
#include "desktop/desktop_application.h"
#include "cli/run_command_line.h"
#include "desktop/termination_signals.h"
#include "core/dice.h"
#include "desktop/desktop_program.h"
#include "desktop/desktop_lab.h"
#include "desktop/lab_placement.h"
#include "desktop/settings_groups_keeping.h"
#include "cli/decimal_separator.h"
#include "desktop/widgets/program.h"
#include "desktop/widgets/qt_dialogs.h"

#include <QApplication>

#include <variant>

int main(int argc, char** argv)
{
    // The command-line modes need no display and open no window.
    const auto asked = tarvelo::cli::RunCommandLine(argc, argv);
    if (const int* status = std::get_if<int>(&asked))
        return *status;
    tarvelo::desktop::DesktopApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tarvelo"));
    // Lets a Wayland desktop match the windows to the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tarvelo.Tarvelo"));
    // No display name: the window system would append it to every caption,
    // and the results window's caption is "Form3" alone.
    tarvelo::desktop::widgets::InstallFontSubstitution();
    tarvelo::desktop::widgets::InstallQtTexts();
    tarvelo::desktop::QuitOnTerminationSignals();

    const auto windows = std::get<tarvelo::cli::Windows>(asked);
    // The lab's table of the class's groups, from one lesson to the next.
    tarvelo::desktop::SettingsGroupsKeeping keeping;
    if (windows == tarvelo::cli::Windows::Lab) {
        tarvelo::desktop::DesktopLab lab(tarvelo::cli::UserDecimalSeparator(), {}, &keeping);
        tarvelo::desktop::PlaceLab(lab.window, false);
        lab.window.show();
        return QApplication::exec();
    }
    tarvelo::desktop::DesktopProgram<tarvelo::RandomDice, tarvelo::desktop::widgets::QtDialogs> program;
    if (windows == tarvelo::cli::Windows::GameWithLab)
        program.OpenLab(tarvelo::cli::UserDecimalSeparator(), &keeping);
    program.Start();
    return QApplication::exec();
}
