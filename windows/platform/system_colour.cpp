#include "windows/platform/system_colour.h"

namespace tarvelo::windows {

QPalette::ColorRole PaletteRole(SystemColour role)
{
    switch (role) {
    case SystemColour::ButtonFace:
        return QPalette::Button;
    case SystemColour::WindowText:
        return QPalette::WindowText;
    case SystemColour::HighlightText:
        return QPalette::HighlightedText;
    case SystemColour::ActiveCaptionText:
        // Qt's palette has no role for the title bar, which the window
        // manager draws. Highlighted text is the light-on-accent text of the
        // same scheme, white wherever an active title bar's text is white.
        return QPalette::HighlightedText;
    }
    return QPalette::WindowText;
}

} // namespace tarvelo::windows
