#include "keyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace tarvelo::testing {

void TypeText(QWidget& control, const QString& text)
{
    for (const QChar letter : text) {
        // No key code: controls insert the event's text, as they do for the
        // dead-key and compose sequences that produce such letters.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QApplication::sendEvent(&control, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QApplication::sendEvent(&control, &release);
    }
}

} // namespace tarvelo::testing
