/*
 * Registers the font fallback and ends the application.
 */
#include "windows/platform/program.h"

#include <QApplication>
#include <QFont>

namespace tarvelo::windows {

void InstallFontSubstitution()
{
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
}

void EndProgram()
{
    QApplication::closeAllWindows();
    // The loop returns only after the running handler does.
    QCoreApplication::exit(0);
}

} // namespace tarvelo::windows
