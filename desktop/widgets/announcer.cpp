#include "desktop/widgets/announcer.h"

#include <QAccessible>
#include <QWidget>

namespace tarvelo::desktop::widgets {

Announcer::Announcer(QWidget& window) : QObject(&window)
{
    setObjectName(QStringLiteral("announcer"));
}

void Announcer::Say(const QString& text)
{
    text_ = text;
    QAccessibleEvent event(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

void Announce(QWidget& window, const QString& text)
{
    auto* announcer = window.findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly);
    if (!announcer) {
        announcer = new Announcer(window);
        // A reader that keeps a copy of the window's tree learns of its new part.
        QAccessibleEvent created(announcer, QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&created);
    }
    announcer->Say(text);
}

} // namespace tarvelo::desktop::widgets
