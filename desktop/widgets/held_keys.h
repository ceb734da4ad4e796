// The keys held down in this program, so that a dialog can wait to open until
// the key that closed the one before is up. A message box closes on the press
// of Return and the game opens the next message at once; Orca, handling that
// key's release after the old window went and before it hears the new one
// open, takes the new window for one it has already presented and says only
// its button. Opened after the release, the window is read whole.
//
// The mouse has the same trouble: a double-click on OK closes the dialog on
// its first click, the next one opens at once in the same place, and the
// second click would answer it unseen. A press that continues a click begun
// before the dialog opened (within the platform's double-click time of the
// last press before it) reaches nothing, nor does its release.
#pragma once

#include <QObject>
#include <QSet>
#include <QtGlobal>

#include <optional>

class QEvent;
class QMouseEvent;

namespace tarvelo::desktop::widgets {

class HeldKeys final : public QObject {
    Q_OBJECT
public:
    // Watches every key of the application from now on; make it once the
    // application object exists.
    HeldKeys();

    // Called just before a dialog opens. Returns once no key is held down,
    // or after half a second whatever is still down. Meanwhile events run,
    // but the windows take no input other than key releases, as none would
    // reach them behind a modal dialog. From then on, a press in the same
    // double-click as the last press before is kept from the dialog.
    void BeforeDialogOpens();

signals:
    void AllReleased();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the mouse event belongs to a click begun before the dialog
    // opened, and so is kept from it.
    [[nodiscard]] bool BegunBeforeDialog(const QMouseEvent& mouse);

    QSet<quint64> held_;
    bool waiting_ = false;
    // The time of the last mouse press seen, and of the last before the
    // latest dialog opened; the platform's own clock, as the events carry it.
    std::optional<quint64> lastPress_;
    std::optional<quint64> lastPressBeforeDialog_;
    // The buttons whose press was kept from a dialog, so is their release.
    Qt::MouseButtons keptFromDialog_;
};

} // namespace tarvelo::desktop::widgets
