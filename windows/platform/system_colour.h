// Where each desktop colour role of a layout lives in Qt's palette. Controls
// keep the role rather than a copied colour, so the running scheme shows.
#pragma once

#include "windows/layout.h"

#include <QPalette>

namespace tarvelo::windows {

[[nodiscard]] QPalette::ColorRole PaletteRole(SystemColour role);

} // namespace tarvelo::windows
