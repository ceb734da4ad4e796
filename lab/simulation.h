// Many whole matches played by the game's own rule with the program's own
// dice, spread over every core (played in order where there are no threads,
// as in the page). The matches are cut into fixed blocks, each thrown with
// dice seeded from the run's seed and the block's index, so one seed gives
// the same figures whatever the number of threads, in every build.
#pragma once

#include "core/rules.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace tarvelo::lab {

// Matches per block: large enough that seeding a block's dice costs nothing
// beside playing it (a few milliseconds of play), small enough that a cancel
// is noticed within a moment and that a million matches make some sixty
// blocks, enough to keep every core busy until near the end.
inline constexpr std::uint64_t kSimulationBlock = 1 << 14;

struct SimulationTally {
    std::uint64_t matches = 0;
    std::uint64_t player1Wins = 0;
    std::uint64_t player2Wins = 0;
    std::uint64_t throws = 0; // summed over all matches
    std::uint64_t reserveHandedOut = 0;
    // Matches by how many throws they lasted: no match lasts more throws
    // than the pile has chips.
    std::array<std::uint64_t, kPileChips + 1> matchesByThrows{};

    SimulationTally& operator+=(const SimulationTally& other);
    friend bool operator==(const SimulationTally&, const SimulationTally&) = default;
};

// The first player's wins among the first `matches` matches.
struct FrequencyPoint {
    std::uint64_t matches = 0;
    std::uint64_t player1Wins = 0;
    friend bool operator==(const FrequencyPoint&, const FrequencyPoint&) = default;
};

struct SimulationRequest {
    std::uint64_t matches = 0;
    std::uint64_t seed = 0;
    unsigned threads = 0; // 0: one per core
    // Match counts, ascending, each from 1 to `matches`, after which the
    // first player's running wins are recorded.
    std::vector<std::uint64_t> checkpoints;
    // Set from anywhere (a signal handler included) to stop the run.
    const std::atomic<bool>* cancel = nullptr;
    // Called on the calling thread every tenth of a second or so with the
    // matches finished so far.
    std::function<void(std::uint64_t done)> progress;
};

struct SimulationResult {
    SimulationTally tally;
    std::vector<FrequencyPoint> points; // one per checkpoint, in order
    friend bool operator==(const SimulationResult&, const SimulationResult&) = default;
};

// The blocks a run of `matches` is cut into; the last may be short.
[[nodiscard]] std::uint64_t BlocksOf(std::uint64_t matches);

// Blocks first..end-1 of a run.
struct BlockRange {
    std::uint64_t first = 0;
    std::uint64_t end = 0;
    friend bool operator==(const BlockRange&, const BlockRange&) = default;
};

// What some consecutive blocks of a run played: their tally, and the first
// player's wins counted from their first match at each of the run's
// checkpoints that falls among them. Parts played apart (on other threads,
// in other processes) join into the run's result in block order, to the
// same figures as one run.
struct SimulationPart {
    BlockRange blocks;
    SimulationTally tally;
    std::vector<std::uint64_t> checkpointWins;
    friend bool operator==(const SimulationPart&, const SimulationPart&) = default;
};

// The blocks of part `part` of the `parts` consecutive ranges, as even as
// whole blocks allow, that share out a run of `matches`; a range is empty when
// there are more parts than blocks. `part` must be below `parts`.
[[nodiscard]] BlockRange PartOfRun(std::uint64_t matches, std::uint64_t part, std::uint64_t parts);

// Plays the blocks of the run the request asks for that lie in `blocks`,
// as Simulate does (its threads, cancel and progress with them). Nothing
// when the run was cancelled.
[[nodiscard]] std::optional<SimulationPart> SimulatePart(const SimulationRequest& request, BlockRange blocks);

// The parts that together hold every block of the run the request asks
// for, each once and in block order: the result Simulate gives. Throws
// std::invalid_argument when they do not follow on from each other from the
// first block to the last.
[[nodiscard]] SimulationResult JoinParts(const SimulationRequest& request, const std::vector<SimulationPart>& parts);

// The seed of a block's dice. Both steps are bijections, so the blocks of
// one run never share a seed, and from distinct seeds the dice start in
// distinct states of a stream of period 2^256 - 1.
[[nodiscard]] std::uint64_t BlockSeed(std::uint64_t runSeed, std::uint64_t block);

// Nothing when the run was cancelled.
[[nodiscard]] std::optional<SimulationResult> Simulate(const SimulationRequest& request);

} // namespace tarvelo::lab
