// One block of a simulation: the hot loop, in a file of its own so that the
// page can build it for speed and the rest for size.
#pragma once

#include "lab/simulation.h"

#include <cstdint>
#include <span>

namespace tarvelo::lab {

// Plays matches first..end-1 (counted from 0 over the whole run) of block
// `block`, each from a fresh match, counting only, with dice seeded from
// `diceSeed`. `checkpoints` are those of the run that fall among them.
[[nodiscard]] SimulationPart PlayBlock(std::uint64_t diceSeed, std::uint64_t block, std::uint64_t first,
                                       std::uint64_t end, std::span<const std::uint64_t> checkpoints);

} // namespace tarvelo::lab
