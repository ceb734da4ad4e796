#include "desktop/widgets/held_keys.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTimer>

#include <chrono>

namespace tarvelo::desktop::widgets {
namespace {

// Far longer than a key stays down when pressed to close a message, so the
// bound ends only a wait for a release that will never be seen: the key was
// let go while another program's window had the keyboard.
constexpr std::chrono::milliseconds kLongestWait{500};

// The key on the keyboard, where the platform says which: let go after Shift,
// the key pressed as "!" is released as "1". Events made up without a scan
// code, as tests send them, are told apart by their key code.
quint64 PhysicalKey(const QKeyEvent& key)
{
    if (key.nativeScanCode() != 0)
        return key.nativeScanCode();
    return quint64{1} << 32 | static_cast<quint32>(key.key());
}

} // namespace

HeldKeys::HeldKeys()
{
    QCoreApplication::instance()->installEventFilter(this);
}

void HeldKeys::BeforeDialogOpens()
{
    lastPressBeforeDialog_ = lastPress_;
    if (held_.isEmpty())
        return;
    QEventLoop loop;
    connect(this, &HeldKeys::AllReleased, &loop, &QEventLoop::quit);
    QTimer::singleShot(kLongestWait, &loop, &QEventLoop::quit);
    waiting_ = true;
    loop.exec();
    waiting_ = false;
    // A key still down after the bound was let go out of this program's
    // sight; forgotten, it holds up no later dialog.
    held_.clear();
}

// Decided from the event alone, so an event offered to several objects is
// judged the same each time; kept from the first, it reaches none after.
bool HeldKeys::BegunBeforeDialog(const QMouseEvent& mouse)
{
    if (mouse.type() == QEvent::MouseButtonRelease) {
        if (!keptFromDialog_.testFlag(mouse.button()))
            return false;
        keptFromDialog_.setFlag(mouse.button(), false);
        return true;
    }
    // Unsigned: a clock that went back, or wrapped, gives a long time.
    const bool sameClick =
        lastPressBeforeDialog_ &&
        mouse.timestamp() - *lastPressBeforeDialog_ <
            static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    lastPress_ = mouse.timestamp();
    keptFromDialog_.setFlag(mouse.button(), sameClick);
    if (!sameClick)
        lastPressBeforeDialog_.reset();
    return sameClick;
}

// Each event can pass several times, once for every object it is offered to
// on its way from the window to the control that takes it.
bool HeldKeys::eventFilter(QObject* /*watched*/, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
         type == QEvent::MouseButtonRelease) &&
        BegunBeforeDialog(*static_cast<const QMouseEvent*>(event)))
        return true;
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        // A key kept down repeats, its repeats marked; only the first press
        // and the last release say whether it is down.
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (!key->isAutoRepeat()) {
            if (type == QEvent::KeyPress)
                held_.insert(PhysicalKey(*key));
            else if (held_.remove(PhysicalKey(*key)) && held_.isEmpty())
                emit AllReleased();
        }
    }
    // The game's flow is still inside the handler that asks for the dialog:
    // a click or key reaching a window before it opens would run another.
    return waiting_ && event->isInputEvent() && type != QEvent::KeyRelease;
}

} // namespace tarvelo::desktop::widgets
