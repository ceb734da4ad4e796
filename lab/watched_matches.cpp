/*
 * Steps through a run's matches on one board: Throw makes a single throw and records a match that
 * ends, and PlayMatch repeats it until one does.
 */
#include "lab/watched_matches.h"

#include "lab/simulation.h"

namespace tarvelo::lab {

WatchedMatches::WatchedMatches(std::uint64_t seed) : seed_(seed), dice_(BlockSeed(seed, 0)) {}

ThrowResult WatchedMatches::Throw()
{
    // The reset waits for the next throw, so Board and LastThrow keep showing the finished match
    // until then.
    if (session_.match.phase == Phase::Finished) {
        ResetMatch(session_);
        lastThrow_.reset();
        // The run's dice start afresh with every block of matches.
        if (++match_ % kSimulationBlock == 0)
            dice_ = RandomDice(BlockSeed(seed_, match_ / kSimulationBlock));
    }
    lastThrow_ = ThrowDice(session_, dice_);
    if (lastThrow_->matchOver) {
        const std::uint64_t before = runningWins_.empty() ? 0 : runningWins_.back();
        runningWins_.push_back(before + (*lastThrow_->winner == Player::First));
    }
    return *lastThrow_;
}

void WatchedMatches::PlayMatch()
{
    while (!Throw().matchOver) {
    }
}

} // namespace tarvelo::lab
