// The title window's design sheet: the title picture and the two buttons.
#pragma once

#include "windows/platform/layout.h"

namespace tarvelo::windows {

[[nodiscard]] WindowSpec TitleLayout();

} // namespace tarvelo::windows
