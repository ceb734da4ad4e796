// A number of chips as the windows and the screen reader say it: "1 ficha",
// "27 fichas".
#pragma once

#include <cstdint>
#include <string>

namespace tarvelo::ui {

[[nodiscard]] std::string ChipsText(std::int64_t count);

// The pile's chips, and the red reserve beside them while it is there:
// "26 fichas e a vermelha de reserva".
[[nodiscard]] std::string PileText(std::int64_t chipsLeft, bool reserveThere);

} // namespace tarvelo::ui
