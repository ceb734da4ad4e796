#include "desktop/widgets/program.h"

#include "core/texts.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace tarvelo::desktop::widgets {

void InstallFontSubstitution()
{
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
}

namespace {

// Debian ships Qt's texts for Portugal only in the older catalogue "qt",
// which lacks some of the newer ones; those come from the Brazilian
// "qtbase". Qt asks the translator installed last first, so the European
// wording wins wherever it exists. Another language takes Qt's own
// catalogue of that name.
QStringList QtCatalogues(const QString& language)
{
    if (language == QLatin1String("pt_PT"))
        return {QStringLiteral("qtbase_pt_BR"), QStringLiteral("qt_pt_PT")};
    if (language.startsWith(QLatin1String("en")))
        return {};
    return {QStringLiteral("qtbase_") + language};
}

} // namespace

void InstallQtTexts()
{
    const std::string_view chosen = ChosenLanguage();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString& catalogue :
         QtCatalogues(QString::fromUtf8(chosen.data(), static_cast<qsizetype>(chosen.size())))) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(catalogue, folder)) {
            qWarning("Some of Qt's own texts stay in English: no %s in %s", qPrintable(catalogue),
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

} // namespace tarvelo::desktop::widgets
