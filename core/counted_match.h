// A match thrown to its end by the rule of core/throw_rule.h, counting
// only: who won, how many throws it lasted and whether the reserve went
// out. The simulation reads nothing else, so no chip is placed, no session
// is touched and the counts stay in registers; the board's own throw
// (core/throw_dice.h) would leave the match with the same three answers.
// The lab also throws matches of other rules (core/game_rule.h) through the
// same loop; the game's own rule is the default, known when compiling.
#pragma once

#include "core/game_rule.h"
#include "core/session.h"
#include "core/throw_rule.h"

#include <cstdint>
#include <cstdlib>

namespace tarvelo {

struct CountedMatch {
    Player winner = Player::First;
    int throws = 0; // the match's whole count, the throws before `from` included
    bool reserveHandedOut = false;
    // Both players ended with as many chips: never under the game's own rule.
    bool level = false;
    friend bool operator==(const CountedMatch&, const CountedMatch&) = default;
};

// The game's own rule, fixed when compiling, so that the simulation's loop
// for it is the board's arithmetic and nothing more.
struct TheGameRule {
    [[nodiscard]] static constexpr throw_rule::Gain GainAt(int difference, int /*pileCursor*/)
    {
        return throw_rule::GainOf(difference);
    }
};

// Throws both dice, the first one first, until the pile of `from` is empty,
// which is left as it was. A match that is already over throws no die. The
// dice roll on a copy that goes back at the end, so their state stays in
// registers too. `rule` is TheGameRule or a GameRule.
template <typename Dice, typename Rule = TheGameRule>
[[nodiscard]] CountedMatch CountMatchOut(const MatchState& from, Dice& dice, const Rule& rule = {})
{
    int pileCursor = from.pileCursor;
    int first = from.player1Chips;
    int throws = from.throws;
    // Every chip a throw takes from the pile goes to one of the players, so
    // the two counts and the pile's cursor always add up to what they did at
    // the start: the loop keeps the first player's count and the cursor, and
    // the second player's count follows once the match is over.
    const int chipsAndCursor = from.player1Chips + from.player2Chips + from.pileCursor;
    if (from.phase == Phase::Playing) {
        Dice rolling = dice;
        do {
            const int die1 = rolling.Roll();
            const int die2 = rolling.Roll();
            const throw_rule::Gain gain = rule.GainAt(std::abs(die1 - die2), pileCursor);
            first += gain.first;
            pileCursor = throw_rule::CursorAfter(pileCursor, gain);
            ++throws;
        } while (!throw_rule::PileEmptyAt(pileCursor));
        dice = rolling;
    }
    const int second = chipsAndCursor - first - pileCursor;
    return {Winner(first, second), throws, throw_rule::ReserveGoneAt(pileCursor), first == second};
}

} // namespace tarvelo
