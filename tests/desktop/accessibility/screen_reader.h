// A screen reader as the accessibility tests see one: it turns Qt's
// accessibility on, as the desktop does when a reader starts, and keeps what
// it would hear, each event with the name and value its object had then. It
// also walks a window's accessibility tree the way a reader finds controls.
#pragma once

#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QString>

class QAccessibleInterface;
class QObject;
class QWidget;

namespace tarvelo::testing {

struct HeardEvent {
    QAccessible::Event type;
    QPointer<QObject> object;
    QString name;       // the object's name then
    QString textChange; // of a text event: see TextsHeard
};

class ScreenReader {
public:
    // One at a time; accessibility is on until the reader goes.
    ScreenReader();
    ~ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    [[nodiscard]] const QList<HeardEvent>& heard() const { return heard_; }
    void Forget() { heard_.clear(); }

    // The names heard with events of this kind about the object, in order.
    [[nodiscard]] QList<QString> NamesHeard(const QObject& object, QAccessible::Event type) const;
    // The changes of this object's text heard, in order, each as the reader
    // is told it: "+2" for "2" inserted, "-30" for "30" removed, "-1+2" for
    // "1" replaced by "2".
    [[nodiscard]] QList<QString> TextsHeard(const QObject& object) const;

private:
    static void Record(QAccessibleEvent* event);

    QList<HeardEvent> heard_;
};

// The window's accessible interface, as a reader reaches it from the
// application's.
[[nodiscard]] QAccessibleInterface* WindowInTree(QWidget& window);

// The window's child in the accessibility tree whose object has this name
// ("Command1", or a chip group's "Shape1"); nullptr when the window lists none.
[[nodiscard]] QAccessibleInterface* ChildInTree(QWidget& window, const char* name);

} // namespace tarvelo::testing
