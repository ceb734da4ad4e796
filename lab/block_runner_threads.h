// The blocks spread over threads, for the desktop's build. A system short
// of threads or of memory for their stacks may refuse some or all of them:
// the run goes on with those it got, and on the calling thread alone when
// it got none, to the same figures, since each block is played once
// whoever plays it.
#pragma once

#include "lab/block_runner.h"

#include <functional>
#include <thread>

namespace tarvelo::lab {

// Starts a worker that runs `work`; throws std::system_error, as
// std::jthread's constructor does, when the system gives no thread.
using ThreadStart = std::function<std::jthread(std::function<void()> work)>;

// RunBlocks with the workers started by `start` (std::jthread's
// constructor there).
[[nodiscard]] bool RunBlocksOnThreads(const BlockRun& run, const ThreadStart& start);

} // namespace tarvelo::lab
