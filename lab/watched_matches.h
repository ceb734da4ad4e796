// The first matches of a simulation's run, played one throw at a time on a
// board of their own, so that a class can follow them: the same dice from
// the same seed as the run (block by block), through the board's own throw,
// so they are the very matches `--simular` counts first.
#pragma once

#include "core/dice.h"
#include "core/session.h"
#include "core/throw_dice.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tarvelo::lab {

class WatchedMatches {
public:
    explicit WatchedMatches(std::uint64_t seed);

    // One throw. After a match that has ended, the next one starts with it.
    ThrowResult Throw();
    // Throws until the match on the board ends; after one that has ended,
    // the next one is played whole.
    void PlayMatch();

    [[nodiscard]] std::uint64_t Seed() const { return seed_; }
    // The match on the board, as the last throw left it, in a session of
    // two players with no names.
    [[nodiscard]] const Session& Board() const { return session_; }
    // Nothing before the first throw of the match on the board.
    [[nodiscard]] const std::optional<ThrowResult>& LastThrow() const { return lastThrow_; }
    // The first player's wins after each finished match: entry i counts the
    // first i + 1 matches.
    [[nodiscard]] const std::vector<std::uint64_t>& RunningWins() const { return runningWins_; }

private:
    std::uint64_t seed_;
    // The match on the board, counted from 0 over the run.
    std::uint64_t match_ = 0;
    RandomDice dice_;
    Session session_;
    std::optional<ThrowResult> lastThrow_;
    std::vector<std::uint64_t> runningWins_;
};

} // namespace tarvelo::lab
