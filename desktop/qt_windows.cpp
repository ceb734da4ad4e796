/*
 * Carries out the game flow's orders on four Qt windows, passing each to the window it concerns.
 * The accessors make a window at its first use, so even a hide or a draw may build one. Three
 * windows stay until this object goes; the instructions sit in a guarded pointer, because closing
 * them destroys them.
 */
#include "desktop/qt_windows.h"

#include "ui/instructions_layout.h"
#include "desktop/widgets/announcer.h"
#include "cli/decimal_separator.h"
#include "desktop/widgets/program.h"
#include "desktop/widgets/window_builder.h"
#include "desktop/board_window.h"
#include "desktop/results_window.h"
#include "desktop/title_window.h"

#include <QWidget>

namespace tarvelo::desktop {

QtWindows::QtWindows(ui::UserRequests& requests) : requests_(requests) {}

QtWindows::~QtWindows()
{
    // Instructions still open here have no owner among the members; once closed, the pointer is
    // null and the delete does nothing.
    delete instructions_.data();
}

TitleWindow& QtWindows::Title()
{
    if (!title_)
        title_ = std::make_unique<TitleWindow>(requests_);
    return *title_;
}

BoardWindow& QtWindows::Board()
{
    if (!board_)
        board_ = std::make_unique<BoardWindow>(requests_);
    return *board_;
}

ResultsWindow& QtWindows::Results()
{
    if (!results_)
        results_ = std::make_unique<ResultsWindow>(requests_);
    return *results_;
}

QWidget& QtWindows::Instructions()
{
    if (!instructions_) {
        auto window = widgets::BuildWindow(ui::InstructionsLayout());
        window->setAttribute(Qt::WA_DeleteOnClose);
        // Left in the unique pointer, the window would die at the end of this block; released, it
        // lives until closed.
        instructions_ = window.release();
    }
    return *instructions_;
}

void QtWindows::ShowTitle()
{
    Title().widget().show();
}

void QtWindows::HideTitle()
{
    Title().widget().hide();
}

void QtWindows::ShowBoard(const ui::BoardView& view)
{
    Board().Show(view);
}

void QtWindows::DrawBoard(const ui::BoardView& view)
{
    Board().Draw(view);
}

void QtWindows::PaintBoard(ui::Answer<> painted)
{
    // repaint() draws before it returns, where update() would only queue the work, so the answer
    // follows the painting.
    Board().widget().repaint();
    painted();
}

void QtWindows::FocusBoard(ui::BoardFocus focus)
{
    Board().Focus(focus);
}

void QtWindows::Announce(const std::string& sentence)
{
    desktop::widgets::Announce(Board().widget(), QString::fromStdString(sentence));
}

void QtWindows::HideBoard()
{
    Board().widget().hide();
}

void QtWindows::ShowResults(const SessionResults& results)
{
    Results().Show(results);
}

void QtWindows::ShowInstructions()
{
    // The same window on every press while it is open, brought back when it
    // was minimised; the board stays usable.
    QWidget& instructions = Instructions();
    // Clears the minimised bit alone, so a maximised window stays maximised.
    instructions.setWindowState(instructions.windowState() & ~Qt::WindowMinimized);
    instructions.show();
    instructions.raise();
    instructions.activateWindow();
}

void QtWindows::EndProgram()
{
    desktop::widgets::EndProgram();
}

std::string QtWindows::DecimalSeparator() const
{
    return cli::UserDecimalSeparator();
}

} // namespace tarvelo::desktop
