/*
 * Takes the players from the title window to the board: the first button asks for both names,
 * starts the session with them, hides this window and shows the board, while the second ends the
 * program.
 */
#include "windows/title_window.h"

#include "core/session.h"
#include "windows/board_window.h"
#include "windows/forms.h"
#include "windows/platform/dialogs.h"
#include "windows/platform/program.h"
#include "windows/platform/window_builder.h"
#include "windows/title_layout.h"

#include <QLabel>
#include <QWidget>

namespace tarvelo::windows {

TitleWindow::TitleWindow(Forms& forms) : forms_(forms), window_(BuildWindow(TitleLayout()))
{
    OnClick(*window_, "Command1", [this] { Command1_Click(); });
    OnClick(*window_, "Command2", [this] { Command2_Click(); });
}

TitleWindow::~TitleWindow() = default;

void TitleWindow::Command1_Click()
{
    const QString title = QStringLiteral("Tarvelo");
    Dialogs& dialogs = forms_.dialogs();
    const QString name1 =
        dialogs.rtcInputBox(QStringLiteral("Insira o nome para o 1º Jogador:"), title);
    const QString name2 =
        dialogs.rtcInputBox(QStringLiteral("Insira o nome para o 2º Jogador:"), title);
    // toStdString gives UTF-8, which fromStdString reads back, so accented names survive the trip
    // through the session.
    StartSession(forms_.session(), name1.toStdString(), name2.toStdString());

    // The title window is never shown again, so no second session can start.
    window_->hide();
    BoardWindow& board = forms_.Form2();
    // The board's labels take the two answers directly, not the names held by the session, and are
    // set before the board is shown.
    Control<QLabel>(board.widget(), "Label1").setText(name1);
    Control<QLabel>(board.widget(), "Label2").setText(name2);
    board.Show();
}

void TitleWindow::Command2_Click()
{
    EndProgram();
}

} // namespace tarvelo::windows
