#include "desktop/widgets/system_colour.h"

namespace tarvelo::desktop::widgets {

QPalette::ColorRole PaletteRole(ui::SystemColour role)
{
    switch (role) {
    case ui::SystemColour::ButtonFace:
        return QPalette::Button;
    case ui::SystemColour::WindowText:
        return QPalette::WindowText;
    case ui::SystemColour::HighlightText:
        return QPalette::HighlightedText;
    case ui::SystemColour::ActiveCaptionText:
        // Qt's palette has no role for the title bar, which the window
        // manager draws. Highlighted text is the light-on-accent text of the
        // same scheme, white wherever an active title bar's text is white.
        return QPalette::HighlightedText;
    }
    return QPalette::WindowText;
}

} // namespace tarvelo::desktop::widgets
