// The program's entry: the application, the session in its starting state,
// then the title window and the event loop.
#include "app/module1.h"
#include "app/termination_signals.h"
#include "windows/forms.h"
#include "windows/platform/dialogs.h"
#include "windows/platform/program.h"
#include "windows/title_window.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tarvelo"));
    // Lets a Wayland desktop match the windows to the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tarvelo.Tarvelo"));
    // No display name: the window system would append it to every caption,
    // and the results window's caption is "Form3" alone.
    tarvelo::windows::InstallFontSubstitution();
    tarvelo::windows::InstallPortugueseQtTexts();
    tarvelo::app::QuitOnTerminationSignals();

    tarvelo::app::Module1& module = tarvelo::app::TheModule();
    tarvelo::windows::QtDialogs dialogs;
    tarvelo::windows::Forms forms(module.session, module.dice, dialogs);
    forms.form1().widget().show();
    return QApplication::exec();
}
