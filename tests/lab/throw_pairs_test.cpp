// The sample space of one throw, as a class would fill it in by hand: every
// pair of faces once, and what the game's own throw gives for it.
#include "lab/throw_pairs.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace tarvelo::lab {
namespace {

TEST(ThrowPairs, EveryPairOnceWithWhatTheThrowGives)
{
    // Rows: the first die's face 1..6; "1": one chip to the first player,
    // "2": two chips to the second.
    const std::string byHand = "111222"
                               "111122"
                               "111112"
                               "211111"
                               "221111"
                               "222111";
    const auto pairs = ThrowPairs();
    std::set<std::pair<int, int>> seen;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const ThrowPair& pair = pairs[i];
        SCOPED_TRACE(::testing::Message() << pair.die1 << " and " << pair.die2);
        EXPECT_EQ(pair.die1, static_cast<int>(i / 6) + 1);
        EXPECT_EQ(pair.die2, static_cast<int>(i % 6) + 1);
        seen.insert({pair.die1, pair.die2});
        if (byHand[i] == '1') {
            EXPECT_EQ(pair.gainer, Player::First);
            EXPECT_EQ(pair.chips, 1);
        } else {
            EXPECT_EQ(pair.gainer, Player::Second);
            EXPECT_EQ(pair.chips, 2);
        }
    }
    EXPECT_EQ(seen.size(), 36u);
}

} // namespace
} // namespace tarvelo::lab
