// Where the dice's faces come from: the generator against its authors'
// published outputs, the bounded draw at the edge of its rejection zone, and
// the game's dice seeded from the system's entropy rather than the clock.
#include "core/dice.h"
#include "core/xoshiro.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace tarvelo {
namespace {

// The reference implementations' first outputs, as the rand_xoshiro crate's
// tests record them.
TEST(Xoshiro256StarStar, GivesTheReferenceOutputs)
{
    Xoshiro256StarStar engine({1, 2, 3, 4});
    for (const std::uint64_t expected :
         {11520ull, 0ull, 1509978240ull, 1215971899390074240ull, 1216172134540287360ull, 607988272756665600ull,
          16172922978634559625ull, 8476171486693032832ull, 10595114339597558777ull, 2904607092377533576ull})
        EXPECT_EQ(engine(), expected);
}

TEST(SplitMix64, GivesTheReferenceOutputs)
{
    SplitMix64 seeds(1477776061723855037);
    for (const std::uint64_t expected : {1985237415132408290ull, 2979275885539914483ull, 13511426838097143398ull,
                                         8488337342461049707ull, 15141737807933549159ull})
        EXPECT_EQ(seeds(), expected);
    EXPECT_EQ(SplitMix64(0)(), 0xe220'a839'7b1d'cdafull);
}

TEST(Xoshiro256StarStar, IsSeededWithFourSplitMixOutputs)
{
    SplitMix64 seeds(2026);
    Xoshiro256StarStar fromState({seeds(), seeds(), seeds(), seeds()});
    Xoshiro256StarStar fromSeed(2026);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(fromSeed(), fromState());
}

// Hands out the given top 32 bits, one draw each.
class ListedDraws {
public:
    explicit ListedDraws(std::vector<std::uint32_t> tops) : tops_(std::move(tops)) {}
    std::uint64_t operator()() { return std::uint64_t{tops_.at(next_++)} << 32; }
    [[nodiscard]] std::size_t used() const { return next_; }

private:
    std::vector<std::uint32_t> tops_;
    std::size_t next_ = 0;
};

TEST(DrawBelow, RedrawsOnlyInsideTheRejectionZone)
{
    // Six values: the value is the high word of top × 6, and the products
    // whose low word is under 2^32 mod 6 = 4 are drawn again.
    struct Case {
        std::vector<std::uint32_t> tops;
        std::uint32_t value;
        std::size_t draws;
    };
    for (const Case& c : {
             Case{{0xffff'ffff}, 5, 1},             // low word 2^32 - 6
             Case{{0x5555'5556}, 2, 1},             // low word 4, the first kept
             Case{{0x2aaa'aaab, 0x5555'5556}, 2, 2}, // low word 2
             Case{{0x8000'0000, 0xffff'ffff}, 5, 2}, // low word 0: exactly 3 × 2^32
             Case{{0, 0, 0x5555'5556}, 2, 3},       // rejected twice running
         }) {
        ListedDraws draws(c.tops);
        EXPECT_EQ(DrawBelow(draws, 6), c.value);
        EXPECT_EQ(draws.used(), c.draws);
    }
}

TEST(RandomDice, SeedsFromTheSystemNotTheClock)
{
    // Made within the same tick of any clock, dice seeded from it would
    // throw alike; 40 equal faces by chance happen once in 6^40.
    RandomDice a;
    RandomDice b;
    int same = 0;
    for (int i = 0; i < 40; ++i)
        same += a.Roll() == b.Roll();
    EXPECT_LT(same, 40);
}

} // namespace
} // namespace tarvelo
