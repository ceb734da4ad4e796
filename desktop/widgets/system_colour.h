// Where each desktop colour role of a layout lives in Qt's palette. Controls
// keep the role rather than a copied colour, so the running scheme shows.
#pragma once

#include "ui/layout.h"

#include <QPalette>

namespace tarvelo::desktop::widgets {

[[nodiscard]] QPalette::ColorRole PaletteRole(ui::SystemColour role);

} // namespace tarvelo::desktop::widgets
