#include "lab/block_play.h"

#include "core/counted_match.h"
#include "core/dice.h"
#include "core/session.h"

#include <algorithm>

namespace tarvelo::lab {

SimulationPart PlayBlock(std::uint64_t diceSeed, std::uint64_t block, std::uint64_t first, std::uint64_t end,
                         std::span<const std::uint64_t> checkpoints)
{
    static constexpr MatchState kFreshMatch{};
    RandomDice dice(diceSeed);
    SimulationPart outcome{.blocks = {block, block + 1}, .tally = {}, .checkpointWins = {}};
    SimulationTally& tally = outcome.tally;
    outcome.checkpointWins.reserve(checkpoints.size());
    // The sums stay in locals, which the loop keeps in registers: the
    // outcome is the caller's memory, and a checkpoint's push_back could
    // change it, so sums kept there would be stored and loaded again on
    // every match. The matches run from one checkpoint to the next, so the
    // loop asks nothing of the checkpoints until it reaches one. The throws
    // are summed from the matches counted by length, after the loop, which
    // leaves it one register more.
    std::uint64_t firstWins = 0;
    std::uint64_t reserves = 0;
    std::uint64_t match = first;
    auto checkpoint = checkpoints.begin();
    while (true) {
        const std::uint64_t stop = checkpoint == checkpoints.end() ? end : std::min(*checkpoint, end);
        for (; match < stop; ++match) {
            const CountedMatch played = CountMatchOut(kFreshMatch, dice);
            // Added, not chosen: who wins is as random as the faces.
            firstWins += played.winner == Player::First;
            reserves += played.reserveHandedOut;
            ++tally.matchesByThrows[static_cast<std::size_t>(played.throws)];
        }
        if (checkpoint == checkpoints.end())
            break;
        outcome.checkpointWins.push_back(firstWins);
        ++checkpoint;
    }
    tally.matches = end - first;
    tally.player1Wins = firstWins;
    tally.player2Wins = tally.matches - firstWins;
    for (std::size_t length = 0; length < tally.matchesByThrows.size(); ++length)
        tally.throws += length * tally.matchesByThrows[length];
    tally.reserveHandedOut = reserves;
    return outcome;
}

} // namespace tarvelo::lab
