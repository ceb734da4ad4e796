#include "lab/block_play.h"

#include "core/counted_match.h"
#include "core/dice.h"
#include "core/session.h"

namespace tarvelo::lab {

SimulationPart PlayBlock(std::uint64_t diceSeed, std::uint64_t block, std::uint64_t first, std::uint64_t end,
                         std::span<const std::uint64_t> checkpoints)
{
    static constexpr MatchState kFreshMatch{};
    RandomDice dice(diceSeed);
    SimulationPart outcome{.blocks = {block, block + 1}, .tally = {}, .checkpointWins = {}};
    outcome.checkpointWins.reserve(checkpoints.size());
    auto nextCheckpoint = checkpoints.begin();
    for (std::uint64_t match = first; match < end; ++match) {
        const CountedMatch played = CountMatchOut(kFreshMatch, dice);

        SimulationTally& tally = outcome.tally;
        ++tally.matches;
        // Added, not chosen: who wins is as random as the faces.
        const bool firstWon = played.winner == Player::First;
        tally.player1Wins += firstWon;
        tally.player2Wins += !firstWon;
        tally.throws += static_cast<std::uint64_t>(played.throws);
        tally.reserveHandedOut += played.reserveHandedOut;
        ++tally.matchesByThrows[static_cast<std::size_t>(played.throws)];
        if (nextCheckpoint != checkpoints.end() && *nextCheckpoint == match + 1) {
            outcome.checkpointWins.push_back(tally.player1Wins);
            ++nextCheckpoint;
        }
    }
    return outcome;
}

} // namespace tarvelo::lab
