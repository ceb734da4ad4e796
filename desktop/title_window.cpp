/*
 * Builds the title window from its layout table and turns clicks on its two buttons into start and
 * quit requests.
 */
#include "desktop/title_window.h"

#include "ui/front_end.h"
#include "desktop/widgets/window_builder.h"
#include "ui/title_layout.h"

#include <QWidget>

namespace tarvelo::desktop {

TitleWindow::TitleWindow(ui::UserRequests& requests) : window_(BuildWindow(ui::TitleLayout()))
{
    // Both handlers hold requests by reference, so it must outlive the window.
    OnClick(*window_, ui::title::kStartButton, [&requests] { requests.OnStart(); });
    OnClick(*window_, ui::title::kQuitButton, [&requests] { requests.OnQuit(); });
}

TitleWindow::~TitleWindow() = default;

} // namespace tarvelo::desktop
