#include "lab/block_play.h"

#include "core/counted_match.h"
#include "core/dice.h"
#include "core/session.h"

#include <algorithm>

namespace tarvelo::lab {
namespace {

// What a block's matches add up to as they are played, beside their count
// by length.
struct MatchSums {
    std::uint64_t firstWins = 0;
    std::uint64_t reserves = 0;
};

// In the page the loop is a function of its own, never inlined, with no
// call in it: inlined into the block beside the checkpoints' push_back (a
// call), Firefox's compiler of WebAssembly kept the dice and the sums in
// memory and played a block 45 % slower (Chromium 7 %). gcc keeps them in
// registers either way, and plays the loop 3 % faster inlined.
#ifdef __EMSCRIPTEN__
#define TARVELO_MATCH_LOOP [[gnu::noinline]]
#else
#define TARVELO_MATCH_LOOP [[gnu::always_inline]] inline
#endif

// Plays `count` matches, each from a fresh match, adding them to the sums.
// The dice and the sums are copied in and out, so that they stay in
// registers: the caller's memory could change under any store through them.
TARVELO_MATCH_LOOP void PlayMatches(RandomDice& dice, std::uint64_t count, MatchSums& sums,
                                   decltype(SimulationTally::matchesByThrows)& matchesByThrows)
{
    static constexpr MatchState kFreshMatch{};
    RandomDice rolling = dice;
    std::uint64_t firstWins = sums.firstWins;
    std::uint64_t reserves = sums.reserves;
    for (std::uint64_t match = 0; match < count; ++match) {
        const CountedMatch played = CountMatchOut(kFreshMatch, rolling);
        // Added, not chosen: who wins is as random as the faces.
        firstWins += played.winner == Player::First;
        reserves += played.reserveHandedOut;
        ++matchesByThrows[static_cast<std::size_t>(played.throws)];
    }
    sums = {firstWins, reserves};
    dice = rolling;
}

#undef TARVELO_MATCH_LOOP

} // namespace

SimulationPart PlayBlock(std::uint64_t diceSeed, std::uint64_t block, std::uint64_t first, std::uint64_t end,
                         std::span<const std::uint64_t> checkpoints)
{
    RandomDice dice(diceSeed);
    SimulationPart outcome{.blocks = {block, block + 1}, .tally = {}, .checkpointWins = {}};
    SimulationTally& tally = outcome.tally;
    outcome.checkpointWins.reserve(checkpoints.size());
    // The matches run from one checkpoint to the next, so the loop asks
    // nothing of the checkpoints until it reaches one. The throws are summed
    // from the matches counted by length, after the loop, which leaves it
    // one register more.
    MatchSums sums;
    std::uint64_t match = first;
    for (auto checkpoint = checkpoints.begin();; ++checkpoint) {
        const std::uint64_t stop = checkpoint == checkpoints.end() ? end : std::min(*checkpoint, end);
        PlayMatches(dice, stop - match, sums, tally.matchesByThrows);
        match = stop;
        if (checkpoint == checkpoints.end())
            break;
        outcome.checkpointWins.push_back(sums.firstWins);
    }
    tally.matches = end - first;
    tally.player1Wins = sums.firstWins;
    tally.player2Wins = tally.matches - sums.firstWins;
    for (std::size_t length = 0; length < tally.matchesByThrows.size(); ++length)
        tally.throws += length * tally.matchesByThrows[length];
    tally.reserveHandedOut = sums.reserves;
    return outcome;
}

} // namespace tarvelo::lab
