#include "bench/reference_loop.h"

#include "core/dice.h"
#include "core/rules.h"
#include "lab/block_runner.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace tarvelo::bench {

lab::SimulationTally PlayReferenceBlock(std::uint64_t seed, std::uint64_t block, std::uint64_t matches)
{
    Xoshiro256StarStar engine(lab::BlockSeed(seed, block));
    lab::SimulationTally tally;
    for (std::uint64_t match = 0; match < matches; ++match) {
        int left = kPileChips;
        int first = 0;
        int second = 0;
        int throws = 0;
        do {
            const auto die1 = static_cast<int>(DrawBelow(engine, kDieFaces));
            const auto die2 = static_cast<int>(DrawBelow(engine, kDieFaces));
            const int secondGains = std::abs(die1 - die2) > kFirstPlayerMaxDifference;
            const int gain = kFirstPlayerGain + secondGains * (kSecondPlayerGain - kFirstPlayerGain);
            first += (1 - secondGains) * gain;
            second += secondGains * gain;
            left -= gain;
            ++throws;
        } while (left > 0);
        tally.player1Wins += first > second;
        tally.player2Wins += first < second;
        tally.throws += static_cast<std::uint64_t>(throws);
        tally.reserveHandedOut += left < 0;
    }
    tally.matches = matches;
    return tally;
}

lab::SimulationTally PlayReference(std::uint64_t matches, std::uint64_t seed, unsigned threads)
{
    const std::uint64_t blocks = (matches + lab::kSimulationBlock - 1) / lab::kSimulationBlock;
    std::vector<lab::SimulationTally> tallies(blocks);
    (void)lab::RunBlocks({.blocks = blocks,
                          .threads = threads,
                          .play =
                              [&](std::uint64_t block) {
                                  const std::uint64_t first = block * lab::kSimulationBlock;
                                  const std::uint64_t count = std::min(lab::kSimulationBlock, matches - first);
                                  tallies[block] = PlayReferenceBlock(seed, block, count);
                                  return count;
                              },
                          .cancelled = [] { return false; },
                          .progress = {}});
    lab::SimulationTally total;
    for (const lab::SimulationTally& tally : tallies)
        total += tally;
    return total;
}

} // namespace tarvelo::bench
