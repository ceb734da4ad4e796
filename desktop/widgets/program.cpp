#include "desktop/widgets/program.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace tarvelo::desktop {

void InstallFontSubstitution()
{
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
}

void InstallPortugueseQtTexts()
{
    // Debian ships Qt's texts for Portugal only in the older catalogue "qt",
    // which lacks some of the newer ones; those come from the Brazilian
    // "qtbase". Qt asks the translator installed last first, so the European
    // wording wins wherever it exists.
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* catalogue : {"qtbase_pt_BR", "qt_pt_PT"}) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(QLatin1String(catalogue), folder)) {
            qWarning("Some of Qt's own texts stay in English: no %s in %s", catalogue,
                     qPrintable(folder));
            continue;
        }
        // The application owns it from here, for as long as it runs.
        translator->setParent(QCoreApplication::instance());
        QCoreApplication::installTranslator(translator.release());
    }
}

void EndProgram()
{
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

} // namespace tarvelo::desktop
