// The keys held down in this program, so that a dialog can wait to open until
// the key that closed the one before is up. A message box closes on the press
// of Return and the game opens the next message at once; Orca, handling that
// key's release after the old window went and before it hears the new one
// open, takes the new window for one it has already presented and says only
// its button. Opened after the release, the window is read whole.
#pragma once

#include <QObject>
#include <QSet>
#include <QtGlobal>

class QEvent;

namespace tarvelo::desktop {

class HeldKeys final : public QObject {
    Q_OBJECT
public:
    // Watches every key of the application from now on; make it once the
    // application object exists.
    HeldKeys();

    // Returns once no key is held down, or after half a second whatever is
    // still down. Meanwhile events run, but the windows take no input other
    // than key releases, as none would reach them behind a modal dialog.
    void WaitUntilReleased();

signals:
    void AllReleased();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSet<quint64> held_;
    bool waiting_ = false;
};

} // namespace tarvelo::desktop
