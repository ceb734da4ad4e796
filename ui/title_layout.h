// The title window's design sheet: the title picture and the two buttons.
#pragma once

#include "ui/layout.h"

namespace tarvelo::ui {

[[nodiscard]] WindowSpec TitleLayout();

// The controls that code reaches, named once for the table, the front ends
// and the tests, as the board's are (board_layout.h).
namespace title {
inline constexpr const char* kWindow = "form1";
inline constexpr const char* kPicture = "Picture1";
inline constexpr const char* kStartButton = "Command1";
inline constexpr const char* kQuitButton = "Command2";
} // namespace title

} // namespace tarvelo::ui
