/*
 * Plays a run of matches of one rule block by block and adds up what happened in them.
 * SimulateRule gives each block its own seed and its own slot in a vector, so blocks played on
 * different threads do not write to the same tally. The slots are added up only after RunBlocks
 * reports that the run was completed; a cancelled run drops whatever was already played.
 */
#include "lab/rule_simulation.h"

#include "core/counted_match.h"
#include "core/dice.h"
#include "core/session.h"
#include "lab/block_runner.h"
#include "lab/simulation.h"

#include <algorithm>
#include <stdexcept>

namespace tarvelo::lab {
namespace {

// The most throws a match of the rule can last: every throw takes at least
// the smaller gain.
std::size_t LongestMatch(const GameRule& rule)
{
    const int least = std::min(rule.firstGain, rule.secondGain);
    // Rounded up, because the last throw may find fewer chips than its gain: a pile of 10 with a
    // smaller gain of 3 gives (10 + 2) / 3 = 4 throws.
    return static_cast<std::size_t>((rule.pileChips + least - 1) / least);
}

RuleTally EmptyTally(const GameRule& rule)
{
    RuleTally tally;
    tally.matchesByThrows.assign(LongestMatch(rule) + 1, 0);
    return tally;
}

RuleTally PlayRuleBlock(const GameRule& rule, std::uint64_t diceSeed, std::uint64_t matches)
{
    MatchState fresh;
    fresh.pileCursor = static_cast<std::int16_t>(rule.pileChips);
    RandomDice dice(diceSeed);
    RuleTally tally = EmptyTally(rule);
    for (std::uint64_t match = 0; match < matches; ++match) {
        const CountedMatch played = CountMatchOut(fresh, dice, rule);
        ++tally.matches;
        // The winner is looked at only when the match is not level, so a draw never counts as a
        // win too.
        tally.draws += played.level;
        tally.player1Wins += !played.level && played.winner == Player::First;
        tally.player2Wins += !played.level && played.winner == Player::Second;
        tally.throws += static_cast<std::uint64_t>(played.throws);
        tally.reserveHandedOut += played.reserveHandedOut;
        ++tally.matchesByThrows[static_cast<std::size_t>(played.throws)];
    }
    return tally;
}

} // namespace

RuleTally& RuleTally::operator+=(const RuleTally& other)
{
    matches += other.matches;
    player1Wins += other.player1Wins;
    player2Wins += other.player2Wins;
    draws += other.draws;
    throws += other.throws;
    reserveHandedOut += other.reserveHandedOut;
    // Grown to the longer of the two first, so the loop below stays in bounds and no count already
    // held is cut off.
    matchesByThrows.resize(std::max(matchesByThrows.size(), other.matchesByThrows.size()), 0);
    for (std::size_t throws = 0; throws < other.matchesByThrows.size(); ++throws)
        matchesByThrows[throws] += other.matchesByThrows[throws];
    return *this;
}

std::optional<RuleTally> SimulateRule(const RuleSimulationRequest& request)
{
    if (!WithinOfferedRules(request.rule))
        throw std::invalid_argument("SimulateRule: rule out of range");
    std::vector<RuleTally> blocks(BlocksOf(request.matches));
    const auto play = [&](std::uint64_t block) {
        const std::uint64_t first = block * kSimulationBlock;
        const std::uint64_t matches = std::min(kSimulationBlock, request.matches - first);
        blocks[block] = PlayRuleBlock(request.rule, BlockSeed(request.seed, block), matches);
        return matches;
    };
    const auto cancelled = [&] { return request.cancel && request.cancel->load(std::memory_order_relaxed); };
    if (!RunBlocks({.blocks = blocks.size(), .threads = request.threads, .play = play, .cancelled = cancelled,
                    .progress = {}}))
        return std::nullopt;
    // Not a default tally: a run of no matches still gets a histogram of the rule's full length.
    RuleTally whole = EmptyTally(request.rule);
    for (const RuleTally& block : blocks)
        whole += block;
    return whole;
}

} // namespace tarvelo::lab
