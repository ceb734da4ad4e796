/*
 * Builds the title window and passes its two button clicks on to UserRequests, which the handlers
 * hold by reference and which must therefore outlive the window.
 */
#include "windows/qt/title_window.h"

#include "windows/front_end.h"
#include "windows/platform/window_builder.h"
#include "windows/title_layout.h"

#include <QWidget>

namespace tarvelo::windows {

TitleWindow::TitleWindow(UserRequests& requests) : window_(BuildWindow(TitleLayout()))
{
    OnClick(*window_, title::kStartButton, [&requests] { requests.OnStart(); });
    OnClick(*window_, title::kQuitButton, [&requests] { requests.OnQuit(); });
}

TitleWindow::~TitleWindow() = default;

} // namespace tarvelo::windows
