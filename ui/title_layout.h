// The title window's design sheet: the title picture and the two buttons.
#pragma once

#include "ui/layout.h"

namespace tarvelo::ui {

[[nodiscard]] WindowSpec TitleLayout();

// The buttons the players press, named once for the table and the front ends.
namespace title {
inline constexpr const char* kWindow = "form1";
inline constexpr const char* kStartButton = "Command1";
inline constexpr const char* kQuitButton = "Command2";
} // namespace title

} // namespace tarvelo::ui
