// Makes a screen reader speak a sentence that no control of the window shows,
// such as the outcome of a throw, which the board shows only as pictures and
// numbers spread over the window.
//
// Qt 6.4 has no event for that. So a window that speaks gets one plain
// object, its announcer: it draws nothing and takes no place in the layout,
// and the window's accessible interface lists it as a notification whose
// name is the last sentence. Screen readers present a notification when it
// is shown, whatever holds the focus, so each sentence is reported as the
// notification shown anew.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace tarvelo::desktop::widgets {

class Announcer final : public QObject {
    Q_OBJECT
public:
    // A child of the window, named "announcer".
    explicit Announcer(QWidget& window);

    // The last sentence said.
    [[nodiscard]] const QString& text() const { return text_; }

private:
    friend void Announce(QWidget& window, const QString& text);
    void Say(const QString& text);

    QString text_;
};

// Screen readers speak the text now, as news of the window. The window's
// announcer is made when it first speaks.
void Announce(QWidget& window, const QString& text);

} // namespace tarvelo::desktop::widgets
