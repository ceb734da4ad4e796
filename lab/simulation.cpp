/*
 * Plays a run of matches as separate blocks and folds their tallies into one result. Simulate
 * checks the checkpoints, cuts the run into blocks and hands RunBlocks a callback. Each call seeds
 * its own dice and writes only its own slot of a vector sized beforehand, so the blocks share no
 * changing state. The slots are added up only after RunBlocks has succeeded, in index order, which
 * turns wins counted within a block into wins counted from the start of the run.
 */
#include "lab/simulation.h"

#include "core/dice.h"
#include "core/session.h"
#include "core/throw_dice.h"
#include "lab/block_runner.h"

#include <algorithm>
#include <span>
#include <stdexcept>

namespace tarvelo::lab {
namespace {

struct BlockOutcome {
    SimulationTally tally;
    std::vector<std::uint64_t> checkpointWins; // within the block, one per checkpoint it holds
};

// Plays matches first..end-1 (counted from 0 over the whole run).
BlockOutcome PlayBlock(std::uint64_t seed, std::uint64_t block, std::uint64_t first, std::uint64_t end,
                       std::span<const std::uint64_t> checkpoints)
{
    RandomDice dice(BlockSeed(seed, block));
    Session session;
    BlockOutcome outcome;
    outcome.checkpointWins.reserve(checkpoints.size());
    auto nextCheckpoint = checkpoints.begin();
    for (std::uint64_t match = first; match < end; ++match) {
        ResetMatch(session);
        const Player winner = PlayMatchOut(session, dice);

        SimulationTally& tally = outcome.tally;
        ++tally.matches;
        ++(winner == Player::First ? tally.player1Wins : tally.player2Wins);
        tally.throws += static_cast<std::uint64_t>(session.match.throws);
        // A reserve chip no longer on the pile at the end of the match was handed out during it.
        tally.reserveHandedOut += !session.match.pileChipPresent[kReservePosition];
        ++tally.matchesByThrows[static_cast<std::size_t>(session.match.throws)];
        // match counts from 0, so checkpoint 1 is recorded after match 0. One comparison per match
        // is enough because the checkpoints strictly ascend.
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
    // Counted, not an iterator pair: the page's C++ library has no span
    // constructor from iterators.
    const auto from = std::upper_bound(checkpoints.begin(), checkpoints.end(), first);
    // Both bounds skip equal values, which gives the range first < checkpoint <= end. Checkpoint
    // 16384 thus belongs to block 0, not to block 1, whose first is 16384.
    const auto to = std::upper_bound(from, checkpoints.end(), end);
    return std::span(checkpoints).subspan(static_cast<std::size_t>(from - checkpoints.begin()),
                                          static_cast<std::size_t>(to - from));
}

void CheckCheckpoints(const SimulationRequest& request)
{
    const auto& checkpoints = request.checkpoints;
    // Sorting alone admits equal neighbours, and a repeated checkpoint would leave PlayBlock
    // waiting for a match count already passed. Once the order is known, checking the two ends
    // bounds all the values between.
    if (!std::is_sorted(checkpoints.begin(), checkpoints.end()) ||
        std::adjacent_find(checkpoints.begin(), checkpoints.end()) != checkpoints.end() ||
        (!checkpoints.empty() && (checkpoints.front() < 1 || checkpoints.back() > request.matches)))
        throw std::invalid_argument("Simulate: checkpoints must ascend within 1..matches");
}

} // namespace

std::uint64_t BlockSeed(std::uint64_t runSeed, std::uint64_t block)
{
    // The inner scramble keeps nearby runs apart: with a bare XOR, run 0 block 1 and run 1 block 0
    // would get the same seed.
    return SplitMix64::Scramble(runSeed ^ SplitMix64::Scramble(block));
}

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
    // Rounded up, so a part block still counts: 16385 matches make 2 blocks, and 0 matches make
    // none.
    const std::uint64_t blocks = (request.matches + kSimulationBlock - 1) / kSimulationBlock;
    // Relaxed order is enough, as the flag publishes no other data. A null pointer means the run
    // cannot be cancelled this way.
    const auto cancelled = [&] { return request.cancel && request.cancel->load(std::memory_order_relaxed); };

    std::vector<BlockOutcome> outcomes(blocks);
    const auto play = [&](std::uint64_t block) {
        const std::uint64_t first = block * kSimulationBlock;
        const std::uint64_t end = std::min(first + kSimulationBlock, request.matches);
        outcomes[block] = PlayBlock(request.seed, block, first, end, CheckpointsWithin(request.checkpoints, first, end));
        return end - first;
    };
    if (!RunBlocks({.blocks = blocks, .threads = request.threads, .play = play, .cancelled = cancelled,
                    .progress = request.progress}))
        return std::nullopt;

    // Summed in block order, so the running wins at each checkpoint are the
    // same however the blocks were shared out.
    SimulationResult result;
    result.points.reserve(request.checkpoints.size());
    auto checkpoint = request.checkpoints.begin();
    for (const BlockOutcome& outcome : outcomes) {
        // The tally still holds only the earlier blocks here, so it must be added after this loop.
        // Each checkpoint lies in exactly one block, which keeps the iterator in step with the
        // recorded wins.
        for (const std::uint64_t wins : outcome.checkpointWins)
            result.points.push_back({*checkpoint++, result.tally.player1Wins + wins});
        result.tally += outcome.tally;
    }
    return result;
}

} // namespace tarvelo::lab
