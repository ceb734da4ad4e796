#include "desktop/widgets/accessibility.h"

#include "desktop/widgets/announcer.h"
#include "desktop/widgets/chip_group.h"
#include "desktop/widgets/chip_shape.h"
#include "desktop/widgets/line_shape.h"
#include "desktop/widgets/picture_frame.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QObjectList>
#include <QRect>
#include <QString>
#include <QWidget>

namespace tarvelo::desktop::widgets {
namespace {

[[nodiscard]] bool IsClass(const QString& classname, const QMetaObject& meta)
{
    return classname == QLatin1StringView(meta.className());
}

// Chips and frame lines are parts of a drawing: the chips are heard through
// their chip group, the lines not at all.
[[nodiscard]] bool IsDrawingOnly(const QObject& object)
{
    return qobject_cast<const ChipShape*>(&object) || qobject_cast<const LineShape*>(&object);
}

// A plain QWidget would be a "client" area; the program's windows are top-level
// windows, and their children are the controls a reader can meet.
class WindowAccessible final : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    [[nodiscard]] int childCount() const override { return static_cast<int>(Children().size()); }

    [[nodiscard]] QAccessibleInterface* child(int index) const override
    {
        const QObjectList children = Children();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }

    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? static_cast<int>(Children().indexOf(child->object())) : -1;
    }

private:
    // In the order of the layout table, which is the order of creation.
    [[nodiscard]] QObjectList Children() const
    {
        QObjectList children;
        for (QObject* child : widget()->children()) {
            const auto* control = qobject_cast<const QWidget*>(child);
            const bool listed = control ? !control->isWindow() && !IsDrawingOnly(*control)
                                        : qobject_cast<const ChipGroup*>(child) != nullptr
                                              || qobject_cast<const Announcer*>(child) != nullptr;
            if (listed)
                children.append(child);
        }
        return children;
    }
};

// A plain object that a window lists among its controls: it has no parts,
// and it is shown while its window is.
class WindowPartAccessible : public QAccessibleObject {
public:
    using QAccessibleObject::QAccessibleObject;

    [[nodiscard]] QWindow* window() const override { return Window().windowHandle(); }
    [[nodiscard]] QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    [[nodiscard]] QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !Window().isVisible();
        return state;
    }

protected:
    [[nodiscard]] const QWidget& Window() const { return *static_cast<const QWidget*>(object()->parent()); }
};

// A chip group is one picture, and it covers its chips.
class ChipGroupAccessible final : public WindowPartAccessible {
public:
    explicit ChipGroupAccessible(ChipGroup* group) : WindowPartAccessible(group) {}

    [[nodiscard]] QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? Group().accessibleName() : QString();
    }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::Graphic; }

    // The area of all its chips, shown or not: an empty grid is still there.
    [[nodiscard]] QRect rect() const override
    {
        if (!Window().isVisible())
            return {};
        QRect area;
        for (const ChipShape* chip : Group().chips()) {
            if (chip)
                area |= chip->geometry();
        }
        return area.translated(Window().mapToGlobal(QPoint(0, 0)));
    }

private:
    [[nodiscard]] const ChipGroup& Group() const { return *static_cast<const ChipGroup*>(object()); }
};

// The announcer is a notification whose name is the last sentence said. It
// has no place on screen, so a point on the window never finds it.
class AnnouncerAccessible final : public WindowPartAccessible {
public:
    explicit AnnouncerAccessible(Announcer* announcer) : WindowPartAccessible(announcer) {}

    [[nodiscard]] QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<const Announcer*>(object())->text() : QString();
    }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::Notification; }
    [[nodiscard]] QRect rect() const override { return {}; }
};

// Asked for each class of an object from the most derived up, before Qt's own
// factory, so the first class that matches decides.
QAccessibleInterface* Factory(const QString& classname, QObject* object)
{
    if (IsClass(classname, ChipGroup::staticMetaObject))
        return new ChipGroupAccessible(static_cast<ChipGroup*>(object));
    if (IsClass(classname, Announcer::staticMetaObject))
        return new AnnouncerAccessible(static_cast<Announcer*>(object));
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (IsClass(classname, PictureFrame::staticMetaObject))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    // Never listed by a window; this only says what they are should an event
    // about one (a chip shown or hidden) reach a reader.
    if (IsClass(classname, ChipShape::staticMetaObject) || IsClass(classname, LineShape::staticMetaObject))
        return new QAccessibleWidget(widget, QAccessible::NoRole);
    if (IsClass(classname, QWidget::staticMetaObject) && widget->isWindow())
        return new WindowAccessible(widget);
    return nullptr;
}

} // namespace

void InstallAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    static_cast<void>(installed);
}

void SetAccessibleName(QObject& control, const QString& name)
{
    if (auto* widget = qobject_cast<QWidget*>(&control)) {
        // Qt announces every call, a repeated name too.
        if (widget->accessibleName() != name)
            widget->setAccessibleName(name);
    } else if (auto* group = qobject_cast<ChipGroup*>(&control)) {
        group->setAccessibleName(name);
    }
}


} // namespace tarvelo::desktop::widgets
