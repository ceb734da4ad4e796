// A number of chips as the windows and the screen reader say it: "1 ficha",
// "27 fichas".
#pragma once

#include <cstdint>
#include <string>

namespace tarvelo::ui {

[[nodiscard]] std::string ChipsText(std::int64_t count);

} // namespace tarvelo::ui
