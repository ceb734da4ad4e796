// A small window with one control of every kind, laid out the way the
// program's windows are: the fixture of the platform tests.
#pragma once

#include "ui/layout.h"

namespace tarvelo::testing {

inline constexpr std::uint32_t kTeal = 0x00C0C0;
inline constexpr std::uint32_t kFrameTeal = 0x008080;
inline constexpr std::uint32_t kBlue = 0x0000FF;
inline constexpr std::uint32_t kRed = 0xFF0000;

[[nodiscard]] ui::WindowSpec DemoLayout();

} // namespace tarvelo::testing
