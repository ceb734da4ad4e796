/*
 * Records Qt accessibility events for one reader at a time and looks up interfaces in Qt's
 * accessibility tree. The update handler is a plain function with no object of its own, so Record
 * finds the living reader through g_reader, which the constructor sets before it installs the
 * handler and the destructor clears last. NamesHeard and TextsHeard filter the recorded list.
 * WindowInTree and ChildInTree use no reader state and search one level of children.
 */
#include "screen_reader.h"

#include <QAccessibleInterface>
#include <QObject>
#include <QWidget>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <gtest/gtest.h>

namespace tarvelo::testing {
namespace {

ScreenReader* g_reader = nullptr;

// Qt passes events on only while the platform says a reader listens; Qt's
// public API has no switch for that, so the tests throw the platform's own,
// as Qt's accessibility tests do.
void SetListening(bool listening)
{
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    // A fatal assertion leaves only this helper, so the constructor still goes on to its own
    // isActive check.
    ASSERT_NE(platform, nullptr) << "this platform has no accessibility";
    platform->setActive(listening);
}

bool IsTextChange(QAccessible::Event type)
{
    return type == QAccessible::TextInserted || type == QAccessible::TextRemoved
        || type == QAccessible::TextUpdated;
}

// The event's type decides which cast is valid, so it is tested first. "30" replaced by "29" gives
// "-30+29"; an event that is not about text gives an empty string.
QString TextChange(const QAccessibleEvent& event)
{
    switch (event.type()) {
    case QAccessible::TextInserted:
        return u'+' + static_cast<const QAccessibleTextInsertEvent&>(event).textInserted();
    case QAccessible::TextRemoved:
        return u'-' + static_cast<const QAccessibleTextRemoveEvent&>(event).textRemoved();
    case QAccessible::TextUpdated: {
        const auto& update = static_cast<const QAccessibleTextUpdateEvent&>(event);
        return u'-' + update.textRemoved() + u'+' + update.textInserted();
    }
    default:
        return {};
    }
}

} // namespace

ScreenReader::ScreenReader()
{
    EXPECT_EQ(g_reader, nullptr) << "two screen readers at once";
    g_reader = this;
    QAccessible::installUpdateHandler(Record);
    SetListening(true);
    EXPECT_TRUE(QAccessible::isActive());
}

ScreenReader::~ScreenReader()
{
    SetListening(false);
    QAccessible::installUpdateHandler(nullptr);
    g_reader = nullptr;
}

void ScreenReader::Record(QAccessibleEvent* event)
{
    QAccessibleInterface* iface = event->accessibleInterface();
    if (!g_reader || !iface)
        return;
    // Name and text are copied now: the event does not outlast the handler, and the name may be
    // different by the time a test looks.
    g_reader->heard_.append(
        {event->type(), event->object(), iface->text(QAccessible::Name), TextChange(*event)});
}

QList<QString> ScreenReader::NamesHeard(const QObject& object, QAccessible::Event type) const
{
    QList<QString> names;
    for (const HeardEvent& event : heard_) {
        // The stored QPointer turns null when its object is destroyed, so an old event cannot
        // match a new object at the same address.
        if (event.object == &object && event.type == type)
            names.append(event.name);
    }
    return names;
}

QList<QString> ScreenReader::TextsHeard(const QObject& object) const
{
    QList<QString> changes;
    for (const HeardEvent& event : heard_) {
        if (event.object == &object && IsTextChange(event.type))
            changes.append(event.textChange);
    }
    return changes;
}

QAccessibleInterface* WindowInTree(QWidget& window)
{
    QAccessibleInterface* app = QAccessible::queryAccessibleInterface(qApp);
    for (int i = 0; app && i < app->childCount(); ++i) {
        QAccessibleInterface* child = app->child(i);
        if (child && child->object() == &window)
            return child;
    }
    return nullptr;
}

QAccessibleInterface* ChildInTree(QWidget& window, const char* name)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&window);
    for (int i = 0; iface && i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        // Only direct children are compared, and the first with the name is returned.
        if (child && child->object() && child->object()->objectName() == QLatin1StringView(name))
            return child;
    }
    return nullptr;
}

} // namespace tarvelo::testing
