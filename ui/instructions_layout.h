// The instructions window's design sheet: the rules of the game, the
// credits and where the rules come from, as three grey panels of labels.
#pragma once

#include "ui/layout.h"

namespace tarvelo::ui {

[[nodiscard]] WindowSpec InstructionsLayout();

// The window and the lines of it that code reaches, named once for the
// table, the front ends and the tests, as the board's are (board_layout.h).
namespace instructions {
inline constexpr const char* kWindow = "Form4";
inline constexpr const char* kRulesHeading = "Label1"; // the first line
inline constexpr const char* kThrowRule = "Label7";    // "Em cada jogada, ..."
} // namespace instructions

} // namespace tarvelo::ui
