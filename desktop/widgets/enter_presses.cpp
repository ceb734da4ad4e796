#include "desktop/widgets/enter_presses.h"

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPushButton>

namespace tarvelo::desktop::widgets {
namespace {

class EnterPresses final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad's Enter arrives with the keypad modifier; with Ctrl,
        // Shift or Alt the key means something else.
        const Qt::KeyboardModifiers held = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || held != Qt::NoModifier)
            return false;
        // A key held down presses once, as Space does. Only a button that has
        // the focus gets keys, and a disabled one never has it.
        if (!key->isAutoRepeat())
            static_cast<QPushButton*>(watched)->click();
        return true;
    }
};

} // namespace

void PressWithEnterToo(QPushButton& button)
{
    static EnterPresses filter;
    button.installEventFilter(&filter);
}

} // namespace tarvelo::desktop::widgets
