#include "lab/block_runner.h"

#include <chrono>

namespace tarvelo::lab {

using namespace std::chrono_literals;

bool RunBlocksInOrder(const BlockRun& run)
{
    using Clock = std::chrono::steady_clock;
    std::uint64_t matchesDone = 0;
    auto lastReport = Clock::now();
    for (std::uint64_t block = 0; block < run.blocks; ++block) {
        if (run.cancelled())
            return false;
        matchesDone += run.play(block);
        if (run.progress && Clock::now() - lastReport >= 100ms) {
            run.progress(matchesDone);
            lastReport = Clock::now();
        }
    }
    // The whole count once more at the end: the page adds up the progress
    // of workers that each play a part, and a part may be over before its
    // first report is due.
    if (run.progress)
        run.progress(matchesDone);
    return true;
}

} // namespace tarvelo::lab
