/*
 * Plays matches on plain counters and tallies them. PlayReference splits a run into blocks, lets
 * RunBlocks hand them to threads, and adds up the tallies once it returns. A block's dice depend
 * only on the seed and the block's number, so the thread count does not change the total.
 */
#include "bench/reference_loop.h"

#include "core/dice.h"
#include "core/rules.h"
#include "lab/block_runner.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <vector>

namespace tarvelo::bench {

lab::SimulationTally PlayReferenceBlock(std::uint64_t seed, std::uint64_t block, std::uint64_t matches)
{
    static_assert(kFirstPlayerGain == 1 && kSecondPlayerGain == 2, "the loop below adds these gains");
    Xoshiro256StarStar engine(lab::BlockSeed(seed, block));
    std::uint64_t firstWins = 0;
    std::uint64_t throws = 0;
    std::uint64_t reserves = 0;
    // The simulation counts matches by their length too, for its histogram.
    lab::SimulationTally tally;
    for (std::uint64_t match = 0; match < matches; ++match) {
        int left = kPileChips;
        int first = 0;
        int second = 0;
        int thrown = 0;
        do {
            const auto die1 = static_cast<int>(DrawBelow(engine, kDieFaces));
            const auto die2 = static_cast<int>(DrawBelow(engine, kDieFaces));
            // Used as 0 or 1 in the sums below: 0 gives the first player 1 chip and takes 1 from
            // the pile, 1 gives the second player 2 and takes 2. Dice counted from 0 have the same
            // difference as dice counted from 1.
            const int secondGains = std::abs(die1 - die2) > kFirstPlayerMaxDifference;
            first += 1 - secondGains;
            second += 2 * secondGains;
            left -= 1 + secondGains;
            ++thrown;
        } while (left > 0);
        firstWins += first > second;
        throws += static_cast<std::uint64_t>(thrown);
        // The pile ends at 0 or -1; it reaches -1 when one chip is left and the second player
        // gains two.
        reserves += left < 0;
        ++tally.matchesByThrows[static_cast<std::size_t>(thrown)];
    }
    tally.matches = matches;
    tally.player1Wins = firstWins;
    tally.player2Wins = matches - firstWins;
    tally.throws = throws;
    tally.reserveHandedOut = reserves;
    return tally;
}

lab::SimulationTally PlayReference(std::uint64_t matches, std::uint64_t seed, unsigned threads)
{
    const std::uint64_t blocks = lab::BlocksOf(matches);
    // One slot per block, sized beforehand, so threads write to separate elements without a lock.
    std::vector<lab::SimulationTally> tallies(blocks);
    (void)lab::RunBlocks({.blocks = blocks,
                          .threads = threads,
                          .play =
                              [&](std::uint64_t block) {
                                  const std::uint64_t first = block * lab::kSimulationBlock;
                                  // The last block may be short: in a run of two and a half
                                  // blocks, block 2 plays the remaining half.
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
