// The board window's design: its layout table and the colours of its chips.
#pragma once

#include "core/session.h"
#include "windows/platform/layout.h"

#include <cstdint>

namespace tarvelo::windows {

// The board as it is first created: full pile with the red reserve, empty
// grids and fields, "Começar de novo" greyed out.
[[nodiscard]] WindowSpec BoardLayout();

// #RRGGBB of a chip. The table paints the starting chips with it and the
// controller recolours grid chips with it.
[[nodiscard]] constexpr std::uint32_t ChipRgb(ChipColour colour)
{
    return colour == ChipColour::Red ? 0xFF0000 : 0x0000FF;
}

} // namespace tarvelo::windows
