#include "desktop/widgets/qt_dialogs.h"

#include "core/texts.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace tarvelo::desktop::widgets {

namespace {

// Over the window the players are using. Just after one dialog closes no
// window may be active yet, and a dialog without a parent would open in the
// middle of the screen instead of over the board.
QWidget* DialogParent()
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->isVisible() && !qobject_cast<QDialog*>(window))
            return window;
    }
    return nullptr;
}

} // namespace

// The button texts are set here rather than taken from Qt's standard
// buttons, which follow the desktop's language; none has a shortcut. Each
// dialog waits for the key that closed the one before to be let go, and only
// then looks for the window to open over; no click begun on the one before
// answers it.

std::string QtDialogs::AskText(const std::string& prompt, const std::string& title)
{
    heldKeys_.BeforeDialogOpens();
    QInputDialog dialog(DialogParent());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(QString::fromStdString(title));
    dialog.setLabelText(QString::fromStdString(prompt));
    dialog.setOkButtonText(QString::fromStdString(Text("OK")));
    dialog.setCancelButtonText(QString::fromStdString(Text("Cancelar")));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue().toStdString();
}

void QtDialogs::ShowMessage(const std::string& prompt, const std::string& title)
{
    heldKeys_.BeforeDialogOpens();
    QMessageBox box(DialogParent());
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(QString::fromStdString(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(prompt));
    // The only button, so it is also the one Escape presses.
    box.addButton(QString::fromStdString(Text("OK")), QMessageBox::AcceptRole);
    box.exec();
}

void QtDialogs::AskText(const std::string& prompt, const std::string& title, ui::Answer<std::string> typed)
{
    typed(AskText(prompt, title));
}

void QtDialogs::ShowMessage(const std::string& prompt, const std::string& title, ui::Answer<> dismissed)
{
    ShowMessage(prompt, title);
    dismissed();
}

} // namespace tarvelo::desktop::widgets
