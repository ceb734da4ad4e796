// Plays the blocks of a simulation. The desktop spreads them over every
// core; the page's WebAssembly has no threads and plays them in order on
// the calling thread. Each build links one RunBlocks of the two.
#pragma once

#include <cstdint>
#include <functional>

namespace tarvelo::lab {

struct BlockRun {
    std::uint64_t blocks = 0;
    unsigned threads = 0; // 0: one per core; a build without threads uses one
    // Plays one block and says how many matches it held. Called once for
    // each block, maybe on several threads at once.
    std::function<std::uint64_t(std::uint64_t block)> play;
    // Asked before each block; once true, no further block starts.
    std::function<bool()> cancelled;
    // Called on the calling thread every tenth of a second or so with the
    // matches played so far (played in order, also once after the last
    // block); may be empty.
    std::function<void(std::uint64_t matchesDone)> progress;
};

// True when every block was played, false when the run was cancelled first.
[[nodiscard]] bool RunBlocks(const BlockRun& run);

// The blocks one after another on the calling thread: always in the page's
// build, and in the desktop's when the system gives it no thread at all.
[[nodiscard]] bool RunBlocksInOrder(const BlockRun& run);

} // namespace tarvelo::lab
