// A run pinned to some processors starts one thread for each of them, not
// one for each processor of the machine.
#include "cli/usable_cores.h"

#include <gtest/gtest.h>

#include <sched.h>

namespace tarvelo::cli {
namespace {

// Pins the calling thread to the first `count` processors it may use now,
// for the length of a test.
class PinnedThread {
public:
    explicit PinnedThread(int count)
    {
        sched_getaffinity(0, sizeof original_, &original_);
        cpu_set_t pinned;
        CPU_ZERO(&pinned);
        for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < count; ++cpu) {
            if (CPU_ISSET(cpu, &original_)) {
                CPU_SET(cpu, &pinned);
                ++taken;
            }
        }
        sched_setaffinity(0, sizeof pinned, &pinned);
    }
    ~PinnedThread() { sched_setaffinity(0, sizeof original_, &original_); }
    PinnedThread(const PinnedThread&) = delete;
    PinnedThread& operator=(const PinnedThread&) = delete;

private:
    cpu_set_t original_;
};

TEST(UsableCores, FollowTheProcessorsTheThreadMayRunOn)
{
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    const int available = CPU_COUNT(&allowed);
    {
        const PinnedThread pinned(1);
        EXPECT_EQ(UsableCores(), 1U);
    }
    if (available >= 2) {
        const PinnedThread pinned(2);
        EXPECT_EQ(UsableCores(), 2U);
    }
    EXPECT_EQ(UsableCores(), static_cast<unsigned>(available));
}

} // namespace
} // namespace tarvelo::cli
