/*
 * Builds the board's widgets once from their layout, then redraws them from views. Show and Draw
 * share one path: drawn_ works out the changes a view brings and drawing_ applies them to the
 * window.
 */
#include "desktop/board_window.h"

#include "desktop/request_buttons.h"
#include "desktop/widgets/window_builder.h"
#include "ui/board_layout.h"
#include "ui/front_end.h"

#include <QLineEdit>
#include <QPushButton>

namespace tarvelo::desktop {

BoardWindow::BoardWindow(ui::UserRequests& requests)
    : window_(widgets::BuildWindow(ui::BoardLayout())), drawing_(*window_)
{
    WireButtons(*window_, requests);
}

// Defaulted here because unique_ptr needs the complete QWidget to delete it, and the header only
// declares that class.
BoardWindow::~BoardWindow() = default;

void BoardWindow::Show(const ui::BoardView& view)
{
    Draw(view);
    window_->show();
    window_->activateWindow();
    widgets::Control<QLineEdit>(*window_, ui::board::kPlayer1Chips).setFocus();
}

void BoardWindow::Draw(const ui::BoardView& view)
{
    drawing_.Apply(drawn_.ChangesTo(view));
}

void BoardWindow::Focus(ui::BoardFocus focus)
{
    const char* button = focus == ui::BoardFocus::Throw ? ui::board::kThrowButton : ui::board::kNewMatchButton;
    widgets::Control<QPushButton>(*window_, button).setFocus(Qt::OtherFocusReason);
}

} // namespace tarvelo::desktop
