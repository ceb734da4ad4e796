// The results window's design sheet: the headings, the two players' rows,
// the number of matches and the button that ends the program.
#pragma once

#include "windows/platform/layout.h"

namespace tarvelo::windows {

[[nodiscard]] WindowSpec ResultsLayout();

} // namespace tarvelo::windows
