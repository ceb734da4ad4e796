// A rule of the game as a value, for the lab's question "what if the rules
// changed?": the pile's size, which differences of the faces give the first
// player the throw, how many chips each player gains with a throw, and
// whether the red reserve is in play. The default is the game's own rule,
// the only one its windows ever play.
#pragma once

#include "core/rules.h"
#include "core/throw_rule.h"

#include <algorithm>
#include <cstdint>

namespace tarvelo {

// The widest rules the lab and the command line offer.
inline constexpr int kLargestRulePile = 60;
inline constexpr int kLargestRuleGain = 5;
inline constexpr int kLargestDifference = kDieFaces - 1;

// One bit per difference of the faces, 0 to 5.
using DifferenceSet = std::uint8_t;
inline constexpr DifferenceSet kAllDifferences = (1u << (kLargestDifference + 1)) - 1;

[[nodiscard]] constexpr DifferenceSet DifferencesUpTo(int largest)
{
    return static_cast<DifferenceSet>((1u << (largest + 1)) - 1);
}

struct GameRule {
    int pileChips = kPileChips;
    DifferenceSet firstPlayerDifferences = DifferencesUpTo(kFirstPlayerMaxDifference);
    int firstGain = kFirstPlayerGain;
    int secondGain = kSecondPlayerGain;
    bool reserve = true;

    [[nodiscard]] constexpr bool FirstPlayerTakes(int difference) const
    {
        return ((firstPlayerDifferences >> difference) & 1u) != 0;
    }

    // The chips a throw with this difference gives when the pile's cursor
    // stands at `pileCursor`, counted the way throw_rule counts the game's
    // own: a throw takes at most the chips left and, when the reserve is in
    // play, the reserve with them, so that an empty pile leaves the cursor on
    // the reserve's position, or one below it once the reserve has gone. With
    // the game's own gains no throw ever takes more than that.
    [[nodiscard]] constexpr throw_rule::Gain GainAt(int difference, int pileCursor) const
    {
        const int secondGains = !FirstPlayerTakes(difference);
        const int most = pileCursor - kReservePosition + (reserve ? 1 : 0);
        return {std::min(firstGain * (1 - secondGains), most), std::min(secondGain * secondGains, most)};
    }

    friend bool operator==(const GameRule&, const GameRule&) = default;
};

// The game's own rule, as the board plays it.
inline constexpr GameRule kGameRule{};

// The rule of the most states the lab offers: the largest pile, taken one
// chip at a time, so that a match lasts the most throws.
inline constexpr GameRule kLargestRule{.pileChips = kLargestRulePile,
                                       .firstPlayerDifferences = kGameRule.firstPlayerDifferences,
                                       .firstGain = 1,
                                       .secondGain = 1,
                                       .reserve = true};

// Whether the lab and the command line can take this rule.
[[nodiscard]] constexpr bool WithinOfferedRules(const GameRule& rule)
{
    const auto gainOffered = [](int gain) { return gain >= 1 && gain <= kLargestRuleGain; };
    return rule.pileChips >= 1 && rule.pileChips <= kLargestRulePile && gainOffered(rule.firstGain) &&
           gainOffered(rule.secondGain) && (rule.firstPlayerDifferences & ~kAllDifferences) == 0;
}

} // namespace tarvelo
