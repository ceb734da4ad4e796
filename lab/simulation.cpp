#include "lab/simulation.h"

#include "core/dice.h"
#include "core/session.h"
#include "core/throw_dice.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <span>
#include <stdexcept>
#include <thread>

namespace tarvelo::lab {
namespace {

using namespace std::chrono_literals;

struct BlockOutcome {
    SimulationTally tally;
    std::vector<std::uint64_t> checkpointWins; // within the block, one per checkpoint it holds
};

// The block's own dice: its whole engine state comes from the run's seed and
// the block's index together, so no two blocks of a run share a stream.
RandomDice BlockDice(std::uint64_t seed, std::uint64_t block)
{
    const auto low = [](std::uint64_t value) { return static_cast<std::uint32_t>(value); };
    const auto high = [](std::uint64_t value) { return static_cast<std::uint32_t>(value >> 32); };
    std::seed_seq seeds{low(seed), high(seed), low(block), high(block)};
    return RandomDice(seeds);
}

// Plays matches first..end-1 (counted from 0 over the whole run).
BlockOutcome PlayBlock(std::uint64_t seed, std::uint64_t block, std::uint64_t first, std::uint64_t end,
                       std::span<const std::uint64_t> checkpoints)
{
    RandomDice dice = BlockDice(seed, block);
    Session session;
    BlockOutcome outcome;
    outcome.checkpointWins.reserve(checkpoints.size());
    auto nextCheckpoint = checkpoints.begin();
    for (std::uint64_t match = first; match < end; ++match) {
        ResetMatch(session);
        std::optional<ThrowResult> result;
        do {
            result = ThrowDice(session, dice);
        } while (!result->matchOver);

        SimulationTally& tally = outcome.tally;
        ++tally.matches;
        ++(result->winner == Player::First ? tally.player1Wins : tally.player2Wins);
        tally.throws += static_cast<std::uint64_t>(session.match.throws);
        tally.reserveHandedOut += !session.match.pileChipPresent[kReservePosition];
        ++tally.matchesByThrows[static_cast<std::size_t>(session.match.throws)];
        if (nextCheckpoint != checkpoints.end() && *nextCheckpoint == match + 1) {
            outcome.checkpointWins.push_back(tally.player1Wins);
            ++nextCheckpoint;
        }
    }
    return outcome;
}

// The checkpoints that fall inside matches first..end-1, that is after
// first+1 to end matches.
std::span<const std::uint64_t> CheckpointsWithin(const std::vector<std::uint64_t>& checkpoints,
                                                 std::uint64_t first, std::uint64_t end)
{
    const auto from = std::upper_bound(checkpoints.begin(), checkpoints.end(), first);
    const auto to = std::upper_bound(from, checkpoints.end(), end);
    return {from, to};
}

void CheckCheckpoints(const SimulationRequest& request)
{
    const auto& checkpoints = request.checkpoints;
    if (!std::is_sorted(checkpoints.begin(), checkpoints.end()) ||
        std::adjacent_find(checkpoints.begin(), checkpoints.end()) != checkpoints.end() ||
        (!checkpoints.empty() && (checkpoints.front() < 1 || checkpoints.back() > request.matches)))
        throw std::invalid_argument("Simulate: checkpoints must ascend within 1..matches");
}

} // namespace

SimulationTally& SimulationTally::operator+=(const SimulationTally& other)
{
    matches += other.matches;
    player1Wins += other.player1Wins;
    player2Wins += other.player2Wins;
    throws += other.throws;
    reserveHandedOut += other.reserveHandedOut;
    for (std::size_t throws = 0; throws < matchesByThrows.size(); ++throws)
        matchesByThrows[throws] += other.matchesByThrows[throws];
    return *this;
}

std::optional<SimulationResult> Simulate(const SimulationRequest& request)
{
    CheckCheckpoints(request);
    const std::uint64_t blocks = (request.matches + kSimulationBlock - 1) / kSimulationBlock;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const auto threads = static_cast<unsigned>(
        std::min<std::uint64_t>(request.threads == 0 ? cores : request.threads, std::max<std::uint64_t>(blocks, 1)));
    const auto cancelled = [&] { return request.cancel && request.cancel->load(std::memory_order_relaxed); };

    std::vector<BlockOutcome> outcomes(blocks);
    std::atomic<std::uint64_t> nextBlock{0};
    std::atomic<std::uint64_t> blocksDone{0};
    std::atomic<std::uint64_t> matchesDone{0};
    std::mutex mutex;
    std::condition_variable allDone;
    unsigned running = threads;

    const auto work = [&] {
        for (std::uint64_t block = nextBlock++; block < blocks && !cancelled(); block = nextBlock++) {
            const std::uint64_t first = block * kSimulationBlock;
            const std::uint64_t end = std::min(first + kSimulationBlock, request.matches);
            outcomes[block] = PlayBlock(request.seed, block, first, end,
                                        CheckpointsWithin(request.checkpoints, first, end));
            matchesDone += end - first;
            ++blocksDone;
        }
        const std::lock_guard lock(mutex);
        if (--running == 0)
            allDone.notify_one();
    };

    std::vector<std::jthread> workers;
    workers.reserve(threads);
    for (unsigned i = 0; i < threads; ++i)
        workers.emplace_back(work);
    {
        std::unique_lock lock(mutex);
        while (!allDone.wait_for(lock, 100ms, [&] { return running == 0; })) {
            if (request.progress) {
                lock.unlock();
                request.progress(matchesDone.load());
                lock.lock();
            }
        }
    }
    workers.clear();
    if (blocksDone.load() < blocks)
        return std::nullopt;

    // Summed in block order, so the running wins at each checkpoint are the
    // same however the blocks were shared out.
    SimulationResult result;
    result.points.reserve(request.checkpoints.size());
    auto checkpoint = request.checkpoints.begin();
    for (const BlockOutcome& outcome : outcomes) {
        for (const std::uint64_t wins : outcome.checkpointWins)
            result.points.push_back({*checkpoint++, result.tally.player1Wins + wins});
        result.tally += outcome.tally;
    }
    return result;
}

} // namespace tarvelo::lab
