// The page's WebAssembly has no threads: its runs play their blocks in order.
#include "lab/block_runner.h"

namespace tarvelo::lab {

bool RunBlocks(const BlockRun& run)
{
    return RunBlocksInOrder(run);
}

} // namespace tarvelo::lab
