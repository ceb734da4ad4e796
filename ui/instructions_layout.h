// The instructions window's design sheet: the rules of the game, the
// credits and where the rules come from, as three grey panels of labels.
#pragma once

#include "ui/layout.h"

namespace tarvelo::ui {

[[nodiscard]] WindowSpec InstructionsLayout();

namespace instructions {
inline constexpr const char* kWindow = "Form4";
} // namespace instructions

} // namespace tarvelo::ui
