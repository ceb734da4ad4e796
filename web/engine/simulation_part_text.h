// A part of a simulation as text, for the page's workers to hand over: the
// engine in one worker writes the part it played, the engine that joins
// them reads it back. Only numbers, one part to a line.
#pragma once

#include "lab/simulation.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarvelo::web {

// One line: the part's blocks, its tally and its running wins.
[[nodiscard]] std::string PartText(const lab::SimulationPart& part);

// The parts of lines PartText wrote, in their order. Throws
// std::invalid_argument on any other text.
[[nodiscard]] std::vector<lab::SimulationPart> PartsFromText(std::string_view text);

} // namespace tarvelo::web
