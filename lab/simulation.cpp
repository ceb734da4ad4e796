/*
 * Plays a run of matches in fixed blocks, whole or in parts, and puts the parts back together as
 * one result. PartOfRun shares out ranges of blocks, SimulatePart plays one range with a separate
 * slot for each block, and JoinParts joins the parts in block order, turning wins counted within a
 * part into wins counted from the run's first match. Simulate takes the same path with a single
 * part.
 */
#include "lab/simulation.h"

#include "core/xoshiro.h"
#include "lab/block_play.h"
#include "lab/block_runner.h"

#include <algorithm>
#include <span>
#include <stdexcept>

namespace tarvelo::lab {
namespace {

// The checkpoints that fall inside matches first..end-1, that is after
// first+1 to end matches.
std::span<const std::uint64_t> CheckpointsWithin(const std::vector<std::uint64_t>& checkpoints,
                                                 std::uint64_t first, std::uint64_t end)
{
    // Counted, not an iterator pair: the page's C++ library has no span
    // constructor from iterators.
    const auto from = std::upper_bound(checkpoints.begin(), checkpoints.end(), first);
    // Both searches step past equal values, so a checkpoint on a block's edge belongs to the block
    // that ends there: 16384 falls in block 0 (0 to 16384) and not in block 1, which starts at
    // 16384.
    const auto to = std::upper_bound(from, checkpoints.end(), end);
    return std::span(checkpoints).subspan(static_cast<std::size_t>(from - checkpoints.begin()),
                                          static_cast<std::size_t>(to - from));
}

void CheckCheckpoints(const SimulationRequest& request)
{
    const auto& checkpoints = request.checkpoints;
    // Sorting alone lets equal neighbours through, hence the second test. Once the order holds,
    // the first and last entries bound all the others.
    if (!std::is_sorted(checkpoints.begin(), checkpoints.end()) ||
        std::adjacent_find(checkpoints.begin(), checkpoints.end()) != checkpoints.end() ||
        (!checkpoints.empty() && (checkpoints.front() < 1 || checkpoints.back() > request.matches)))
        throw std::invalid_argument("Simulate: checkpoints must ascend within 1..matches");
}

// The part that follows `whole`, added to it: its running wins counted on
// from the wins before it. Joined in block order, the running wins at each
// checkpoint are the same however the blocks were shared out.
void Append(SimulationPart& whole, const SimulationPart& next)
{
    // A default part ends at block 0, so the first one JoinParts appends must start there.
    if (next.blocks.first != whole.blocks.end)
        throw std::invalid_argument("JoinParts: each part must start where the one before it ends");
    whole.blocks.end = next.blocks.end;
    // Done before the tallies are added, while whole.tally still holds only the earlier wins: 9000
    // so far and 40 within the next part are recorded as 9040.
    for (const std::uint64_t wins : next.checkpointWins)
        whole.checkpointWins.push_back(whole.tally.player1Wins + wins);
    whole.tally += next.tally;
}

} // namespace

std::uint64_t BlocksOf(std::uint64_t matches)
{
    // Rounded up so a short last block counts: 20000 matches make 2 blocks, and none make 0.
    return (matches + kSimulationBlock - 1) / kSimulationBlock;
}

std::uint64_t BlockSeed(std::uint64_t runSeed, std::uint64_t block)
{
    // The index is scrambled before the XOR; with the bare index, run seed 1 at block 0 and run
    // seed 0 at block 1 would give the same dice.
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

BlockRange PartOfRun(std::uint64_t matches, std::uint64_t part, std::uint64_t parts)
{
    if (part >= parts)
        throw std::invalid_argument("PartOfRun: part must be below parts");
    // Neither product can overflow: a run has far fewer than 2^32 blocks,
    // and a page asks for no more parts than it has workers.
    const std::uint64_t blocks = BlocksOf(matches);
    // Multiplying before dividing makes each range end exactly where the next starts: 10 blocks in
    // 3 parts give 0..3, 3..6 and 6..10, ends excluded.
    return {blocks * part / parts, blocks * (part + 1) / parts};
}

std::optional<SimulationPart> SimulatePart(const SimulationRequest& request, BlockRange blocks)
{
    CheckCheckpoints(request);
    // The end is clamped first, then the start to that end, so a range beyond the run becomes
    // empty and the subtraction that sizes outcomes cannot wrap round.
    blocks.end = std::min(blocks.end, BlocksOf(request.matches));
    blocks.first = std::min(blocks.first, blocks.end);
    const auto cancelled = [&] { return request.cancel && request.cancel->load(std::memory_order_relaxed); };

    std::vector<SimulationPart> outcomes(blocks.end - blocks.first);
    const auto play = [&](std::uint64_t index) {
        const std::uint64_t block = blocks.first + index;
        const std::uint64_t first = block * kSimulationBlock;
        const std::uint64_t end = std::min(first + kSimulationBlock, request.matches);
        outcomes[index] =
            PlayBlock(BlockSeed(request.seed, block), block, first, end, CheckpointsWithin(request.checkpoints, first, end));
        return end - first;
    };
    if (!RunBlocks({.blocks = outcomes.size(), .threads = request.threads, .play = play, .cancelled = cancelled,
                    .progress = request.progress}))
        return std::nullopt;

    // Starts as an empty range at blocks.first rather than 0, because Append accepts only a part
    // that begins where this one ends.
    SimulationPart part{.blocks = {blocks.first, blocks.first}, .tally = {}, .checkpointWins = {}};
    for (const SimulationPart& outcome : outcomes)
        Append(part, outcome);
    return part;
}

SimulationResult JoinParts(const SimulationRequest& request, const std::vector<SimulationPart>& parts)
{
    SimulationPart whole;
    for (const SimulationPart& part : parts)
        Append(whole, part);
    // Append has checked that the parts are consecutive; this catches a missing tail, or parts
    // played for a different number of matches or checkpoints.
    if (whole.blocks.end != BlocksOf(request.matches) || whole.tally.matches != request.matches ||
        whole.checkpointWins.size() != request.checkpoints.size())
        throw std::invalid_argument("JoinParts: the parts must hold the whole run");

    SimulationResult result{.tally = whole.tally, .points = {}};
    result.points.reserve(request.checkpoints.size());
    for (std::size_t i = 0; i < request.checkpoints.size(); ++i)
        result.points.push_back({request.checkpoints[i], whole.checkpointWins[i]});
    return result;
}

std::optional<SimulationResult> Simulate(const SimulationRequest& request)
{
    auto whole = SimulatePart(request, {0, BlocksOf(request.matches)});
    if (!whole)
        return std::nullopt;
    return JoinParts(request, {std::move(*whole)});
}

} // namespace tarvelo::lab
