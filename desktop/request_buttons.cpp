/*
 * Connects each table row's button to its request when the row names this window.
 */
#include "desktop/request_buttons.h"

#include "desktop/widgets/window_builder.h"
#include "ui/button_requests.h"

#include <QWidget>

namespace tarvelo::desktop {

// The click handlers keep a reference, so requests must outlive them.
void WireButtons(QWidget& window, ui::UserRequests& requests)
{
    for (const ui::ButtonRequest& button : ui::kButtonRequests) {
        if (window.objectName() == QLatin1String(button.window))
            widgets::OnClick(window, button.control, [&requests, make = button.make] { (requests.*make)(); });
    }
}

} // namespace tarvelo::desktop
