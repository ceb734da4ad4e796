/*
 * Builds a window from the title layout and wires its buttons to the caller's requests.
 */
#include "desktop/title_window.h"

#include "desktop/request_buttons.h"
#include "desktop/widgets/window_builder.h"
#include "ui/title_layout.h"

#include <QWidget>

namespace tarvelo::desktop {

TitleWindow::TitleWindow(ui::UserRequests& requests) : window_(widgets::BuildWindow(ui::TitleLayout()))
{
    WireButtons(*window_, requests);
}

// Defined here because the unique_ptr can delete only a complete QWidget.
TitleWindow::~TitleWindow() = default;

} // namespace tarvelo::desktop
