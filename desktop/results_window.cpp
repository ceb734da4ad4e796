/*
 * Builds the results window once, wires its buttons, and on each Show writes the figures in.
 */
#include "desktop/results_window.h"

#include "desktop/request_buttons.h"
#include "desktop/widgets/window_builder.h"
#include "ui/results_layout.h"
#include "ui/view_changes.h"

#include <QWidget>

namespace tarvelo::desktop {

ResultsWindow::ResultsWindow(ui::UserRequests& requests)
    : window_(widgets::BuildWindow(ui::ResultsLayout())), drawing_(*window_)
{
    WireButtons(*window_, requests);
}

ResultsWindow::~ResultsWindow() = default;

void ResultsWindow::Show(const SessionResults& results)
{
    // Written before showing, so a hidden window does not open with old figures.
    drawing_.Apply(ui::ResultsChanges(results));
    window_->show();
}

} // namespace tarvelo::desktop
