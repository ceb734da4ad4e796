// The blocks of a run when the system gives fewer threads than asked, or
// none: every block is still played once, so the figures are the same.
#include "lab/block_runner_threads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>
#include <vector>

namespace tarvelo::lab {
namespace {

class FewerThreads : public ::testing::TestWithParam<unsigned> {};

TEST_P(FewerThreads, EveryBlockIsPlayedOnce)
{
    const unsigned given = GetParam();
    constexpr std::uint64_t kBlocks = 40;
    // Atomic because blocks may be played on several threads at once; the set of thread ids has no
    // such protection, so it takes the mutex.
    std::vector<std::atomic<int>> plays(kBlocks);
    std::mutex mutex;
    std::set<std::thread::id> players;
    const BlockRun run{
        .blocks = kBlocks,
        .threads = 4,
        .play =
            [&](std::uint64_t block) {
                ++plays[block];
                const std::lock_guard lock(mutex);
                players.insert(std::this_thread::get_id());
                return std::uint64_t{10};
            },
        .cancelled = [] { return false; },
        .progress = {},
    };
    // Counts the threads handed out so far. With 1 given, the first request gets a thread and the
    // second throws.
    unsigned started = 0;
    // The system's refusal, as std::thread's constructor reports it.
    const ThreadStart start = [&](std::function<void()> work) {
        if (started == given)
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        ++started;
        return std::jthread(std::move(work));
    };

    EXPECT_TRUE(RunBlocksOnThreads(run, start));
    for (std::uint64_t block = 0; block < kBlocks; ++block)
        EXPECT_EQ(plays[block].load(), 1) << "block " << block;
    // An upper bound, not an equality: a started thread may find no block left and never record
    // its id. With 0 given the caller still plays, hence at least 1.
    EXPECT_LE(players.size(), std::max(given, 1u));
    if (given == 0)
        EXPECT_EQ(players, std::set{std::this_thread::get_id()}) << "none started: the caller plays them";
    else
        EXPECT_FALSE(players.contains(std::this_thread::get_id()));
}

INSTANTIATE_TEST_SUITE_P(Given, FewerThreads, ::testing::Values(0u, 1u, 3u, 4u));

TEST(FewerThreads, ACancelledRunOnTheCallersThreadStops)
{
    // A plain integer is enough here, since every start throws and only the calling thread plays.
    std::uint64_t played = 0;
    const BlockRun run{
        .blocks = 10,
        .threads = 2,
        .play = [&](std::uint64_t) { return ++played; },
        .cancelled = [&] { return played == 3; },
        .progress = {},
    };
    // The return type is spelled out because a body that only throws would be deduced as void.
    const ThreadStart none = [](std::function<void()>) -> std::jthread {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    };
    EXPECT_FALSE(RunBlocksOnThreads(run, none));
    // The count equals 3 only between the third and fourth blocks, so a runner that skipped the
    // check there would go on through all 10.
    EXPECT_EQ(played, 3u);
}

} // namespace
} // namespace tarvelo::lab
