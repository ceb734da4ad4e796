// The lab's many classes as the lab's flow runs them: their fields as
// typed, the button that makes them as many matches as the class's, and
// their run.
#pragma once

#include "ui/classes_state.h"

#include <cstdint>
#include <string_view>

namespace tarvelo::ui {

// Whether the control is one of the classes' fields, whose text is kept as
// typed.
[[nodiscard]] bool EditClasses(ClassesState& state, std::string_view control, std::string_view text);

// Whether the button is one of the classes'. seedText: the lab's seed
// field, which the classes' run reads; ourMatches: the class's own.
[[nodiscard]] bool PressClasses(ClassesState& state, std::string_view button, std::string_view seedText,
                                std::uint64_t ourMatches);

} // namespace tarvelo::ui
