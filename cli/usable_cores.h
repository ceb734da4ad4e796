// How many threads a many-core run should start: one for each processor the
// process may run on. A machine's count would be wrong under `taskset`, in a
// container limited to some of its processors or on a batch queue's share.
#pragma once

namespace tarvelo::cli {

// At least 1.
[[nodiscard]] unsigned UsableCores();

} // namespace tarvelo::cli
