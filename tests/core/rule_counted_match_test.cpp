// The count-only match under a rule handed in as a value: the game's rule
// so given ends every match as the compiled-in one does, from fresh matches
// and from matches under way; another rule's last throw takes what is left,
// with the reserve when it is in play, and can end level.
#include "core/counted_match.h"

#include "core/dice.h"
#include "core/throw_dice.h"
#include "tests/support/scripted_dice.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace tarvelo {
namespace {

TEST(RuleCountedMatch, TheGamesRuleAsAValueEndsAsTheCompiledOne)
{
    for (const int throwsBefore : {0, 1, 14, 24}) {
        for (std::uint64_t seed = 1; seed <= 300; ++seed) {
            SCOPED_TRACE(::testing::Message() << throwsBefore << " throws before, seed " << seed);
            RandomDice dice(seed);
            Session session;
            for (int i = 0; i < throwsBefore; ++i)
                (void)ThrowDice(session, dice);
            RandomDice compiled = dice;
            RandomDice byValue = dice;
            EXPECT_EQ(CountMatchOut(session.match, byValue, kGameRule), CountMatchOut(session.match, compiled));
            EXPECT_EQ(byValue.Roll(), compiled.Roll()) << "the dice go on from the same place";
        }
    }
}

MatchState FreshPile(int chips)
{
    MatchState match;
    match.pileCursor = static_cast<std::int16_t>(chips);
    return match;
}

struct LastThrow {
    const char* name;
    GameRule rule;
    int die1;
    int die2;
    CountedMatch counted;
};

// Each a pile of 3 and one throw (or two) of the faces given, over and
// over: 6-1 is a difference of 5, 1-1 one of 0.
const LastThrow kLastThrows[] = {
    // The second takes 5 of 3 chips: the three and the reserve, in one throw.
    {"more_than_left_with_the_reserve", {.pileChips = 3, .firstGain = 1, .secondGain = 5, .reserve = true}, 6, 1,
     {Player::Second, 1, true, false}},
    // Without it, the three alone.
    {"more_than_left_without", {.pileChips = 3, .firstGain = 1, .secondGain = 5, .reserve = false}, 6, 1,
     {Player::Second, 1, false, false}},
    // The first, gaining 2: two chips, then the last and the reserve.
    {"the_reserve_to_the_first", {.pileChips = 3, .firstGain = 2, .secondGain = 1, .reserve = true}, 1, 1,
     {Player::First, 2, true, false}},
};

class RuleLastThrow : public ::testing::TestWithParam<LastThrow> {};

TEST_P(RuleLastThrow, TakesWhatIsLeft)
{
    const LastThrow& row = GetParam();
    testing::ScriptedDice dice;
    for (int i = 0; i < 3; ++i)
        dice.Add(row.die1, row.die2);
    EXPECT_EQ(CountMatchOut(FreshPile(row.rule.pileChips), dice, row.rule), row.counted);
}

INSTANTIATE_TEST_SUITE_P(PileOfThree, RuleLastThrow, ::testing::ValuesIn(kLastThrows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RuleCountedMatch, EqualCountsEndLevel)
{
    // Two chips, one each: a throw to each player.
    const GameRule rule{.pileChips = 2, .firstGain = 1, .secondGain = 1, .reserve = false};
    testing::ScriptedDice dice({1, 1, 6, 1});
    const CountedMatch counted = CountMatchOut(FreshPile(2), dice, rule);
    EXPECT_TRUE(counted.level);
    EXPECT_EQ(counted.throws, 2);
    EXPECT_FALSE(counted.reserveHandedOut);
}

} // namespace
} // namespace tarvelo
