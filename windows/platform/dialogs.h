// The program's modal dialogs, behind one small interface: the program uses
// the Qt dialogs, tests a scripted stand-in that answers without an event loop.
#pragma once

#include <QString>

class QWidget;

namespace tarvelo::windows {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Name prompt with OK and Cancel: the text typed, or empty on Cancel.
    [[nodiscard]] virtual QString rtcInputBox(const QString& prompt, const QString& title) = 0;
    // Message with a single OK; returns once dismissed.
    virtual void rtcMsgBox(const QString& prompt, const QString& title) = 0;
};

// Real modal dialogs, in Portuguese whatever the desktop's language, over
// the active window.
class QtDialogs final : public Dialogs {
public:
    [[nodiscard]] QString rtcInputBox(const QString& prompt, const QString& title) override;
    void rtcMsgBox(const QString& prompt, const QString& title) override;
};

} // namespace tarvelo::windows
