// What the lab's many classes hold between two drawings: their two fields
// as typed and the classes last simulated.
#pragma once

#include "lab/class_spread.h"

#include <optional>
#include <string>

namespace tarvelo::ui {

struct ClassesState {
    std::string classes = "200";
    std::string matches = "30";
    std::optional<lab::ClassSpread> spread;
    // Why the fields ask for no classes, after a run asked for.
    std::string refusal;
};

} // namespace tarvelo::ui
