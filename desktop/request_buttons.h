// A window's buttons wired to the players' requests, as the table of
// buttons and requests (ui/button_requests.h) gives them.
#pragma once

class QWidget;

namespace tarvelo::ui {
class UserRequests;
} // namespace tarvelo::ui

namespace tarvelo::desktop {

// The window is known by its designer name, its objectName.
void WireButtons(QWidget& window, ui::UserRequests& requests);

} // namespace tarvelo::desktop
