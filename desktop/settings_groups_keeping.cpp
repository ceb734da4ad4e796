#include "desktop/settings_groups_keeping.h"

#include <QSettings>
#include <QString>

namespace tarvelo::desktop {
namespace {

// An INI file of its own, so the desktop's settings format and the name of
// an organisation the program does not set play no part.
QSettings Settings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tarvelo"),
                     QStringLiteral("laboratorio"));
}

const QString kKey = QStringLiteral("turma/grupos");

} // namespace

std::string SettingsGroupsKeeping::Kept() const
{
    return Settings().value(kKey).toString().toStdString();
}

void SettingsGroupsKeeping::Keep(const std::string& text)
{
    QSettings settings = Settings();
    if (text.empty())
        settings.remove(kKey);
    else
        settings.setValue(kKey, QString::fromStdString(text));
}

} // namespace tarvelo::desktop
