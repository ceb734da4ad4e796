#include "cli/usable_cores.h"

#include <algorithm>
#include <thread>

#include <sched.h>

namespace tarvelo::cli {

unsigned UsableCores()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        return static_cast<unsigned>(std::max(1, CPU_COUNT(&allowed)));
    // A mask wider than cpu_set_t holds (more than 1024 processors): the
    // machine's count is the best left.
    return std::max(1u, std::thread::hardware_concurrency());
}

} // namespace tarvelo::cli
