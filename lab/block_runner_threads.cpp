/*
 * Spreads the blocks over worker threads that draw block numbers from one shared atomic counter
 * until none is left or the run is cancelled. The calling thread waits for the last worker to
 * leave and meanwhile reports progress. If not even one worker starts, it plays the blocks in
 * order itself.
 */
#include "lab/block_runner_threads.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <utility>
#include <vector>

namespace tarvelo::lab {

using namespace std::chrono_literals;

bool RunBlocksOnThreads(const BlockRun& run, const ThreadStart& start)
{
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const auto threads = static_cast<unsigned>(
        std::min<std::uint64_t>(run.threads == 0 ? cores : run.threads, std::max<std::uint64_t>(run.blocks, 1)));

    std::atomic<std::uint64_t> nextBlock{0};
    std::atomic<std::uint64_t> blocksDone{0};
    std::atomic<std::uint64_t> matchesDone{0};
    std::mutex mutex;
    std::condition_variable allDone;
    unsigned running = 0;

    const auto work = [&] {
        // Each increment gives a block number to one worker alone. A number drawn as the run is
        // cancelled goes unplayed, which leaves `blocksDone` short.
        for (std::uint64_t block = nextBlock++; block < run.blocks && !run.cancelled(); block = nextBlock++) {
            matchesDone += run.play(block);
            ++blocksDone;
        }
        const std::lock_guard lock(mutex);
        if (--running == 0)
            allDone.notify_one();
    };

    // Declared after the counters, mutex and condition the workers use, so that its threads are
    // joined before those are destroyed.
    std::vector<std::jthread> workers;
    workers.reserve(threads);
    for (unsigned i = 0; i < threads; ++i) {
        {
            const std::lock_guard lock(mutex);
            // Counted before the start: a worker that finished first would otherwise take the
            // unsigned count below zero.
            ++running;
        }
        try {
            workers.push_back(start(work));
        } catch (const std::exception&) {
            // No thread to be had (std::system_error), or no memory for the
            // next one's state (std::bad_alloc): the run goes on with those
            // started.
            const std::lock_guard lock(mutex);
            --running;
            break;
        }
    }
    if (workers.empty())
        return RunBlocksInOrder(run);

    std::unique_lock lock(mutex);
    while (!allDone.wait_for(lock, 100ms, [&] { return running == 0; })) {
        if (run.progress) {
            // Workers need this mutex to sign off, so it is not held during the callback.
            lock.unlock();
            run.progress(matchesDone.load());
            lock.lock();
        }
    }
    return blocksDone.load() == run.blocks;
}

bool RunBlocks(const BlockRun& run)
{
    return RunBlocksOnThreads(run, [](std::function<void()> work) { return std::jthread(std::move(work)); });
}

} // namespace tarvelo::lab
