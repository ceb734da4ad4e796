// The rules of a match as the tightest loop this machine runs: the figure
// the simulation is set beside. It throws the same dice as the simulation's
// blocks (xoshiro256** seeded per block, Lemire's draw per die) and keeps
// the match in four registers, moving chips without a branch. It is not the
// game: the simulation plays every match through the game's own rule; the
// benchmark only checks that both come to the same tallies.
#pragma once

#include "lab/simulation.h"

#include <cstdint>

namespace tarvelo::bench {

// Matches first..end-1 of a run, the block's dice seeded as the
// simulation seeds them.
[[nodiscard]] lab::SimulationTally PlayReferenceBlock(std::uint64_t seed, std::uint64_t block,
                                                      std::uint64_t matches);

// A whole run, its blocks spread over `threads` threads (0: every core).
[[nodiscard]] lab::SimulationTally PlayReference(std::uint64_t matches, std::uint64_t seed, unsigned threads);

} // namespace tarvelo::bench
