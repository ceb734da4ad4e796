// The program's dice are fair and independent. The bounds lie six standard
// deviations out, which a fair generator crosses about once in a billion
// runs; dice re-seeded from the clock before each draw fail them at once.
#include "core/dice.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ctime>
#include <random>

namespace tarvelo {
namespace {

constexpr int kThrows = 300'000;

struct Counts {
    std::array<int, 7> faces{};            // index 1..6
    std::array<std::array<int, 7>, 7> pairs{};
    int firstPlayerThrows = 0;             // difference 0, 1 or 2
};

Counts Throw(DiceSource& dice)
{
    Counts counts;
    for (int i = 0; i < kThrows; ++i) {
        const int die1 = dice.Roll();
        const int die2 = dice.Roll();
        if (die1 < 1 || die1 > 6 || die2 < 1 || die2 > 6) {
            ADD_FAILURE() << "face out of range: " << die1 << ", " << die2;
            continue;
        }
        ++counts.faces[die1];
        ++counts.faces[die2];
        ++counts.pairs[die1][die2];
        counts.firstPlayerThrows += std::abs(die1 - die2) <= 2;
    }
    return counts;
}

bool FacesLookFair(const Counts& counts)
{
    const double dice = 2.0 * kThrows;
    const double expected = dice / 6;
    const double bound = 6 * std::sqrt(dice * (1.0 / 6) * (5.0 / 6));
    for (int face = 1; face <= 6; ++face) {
        if (std::abs(counts.faces[face] - expected) > bound)
            return false;
    }
    return true;
}

bool FirstPlayerShareLooksFair(const Counts& counts)
{
    const double expected = kThrows * 2.0 / 3;
    const double bound = 6 * std::sqrt(kThrows * (2.0 / 3) * (1.0 / 3));
    return std::abs(counts.firstPlayerThrows - expected) <= bound;
}

// Chi-square of the 36 pairs against independence, 35 degrees of freedom;
// 110 lies far beyond its one-in-a-billion point.
bool PairsLookIndependent(const Counts& counts)
{
    const double expected = kThrows / 36.0;
    double chiSquare = 0;
    for (int die1 = 1; die1 <= 6; ++die1) {
        for (int die2 = 1; die2 <= 6; ++die2) {
            const double deviation = counts.pairs[die1][die2] - expected;
            chiSquare += deviation * deviation / expected;
        }
    }
    return chiSquare < 110;
}

TEST(RandomDice, FacesAndFirstPlayersShareAreFair)
{
    RandomDice dice;
    const Counts counts = Throw(dice);
    EXPECT_TRUE(FacesLookFair(counts));
    EXPECT_TRUE(FirstPlayerShareLooksFair(counts)) << counts.firstPlayerThrows << " of " << kThrows;
    EXPECT_TRUE(PairsLookIndependent(counts));
}

TEST(RandomDice, SeededEnginesRepeatTheirFaces)
{
    RandomDice a(42);
    RandomDice b(42);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.Roll(), b.Roll());
}

// The checks above must catch the classic fault: a generator re-seeded from
// the clock before every die shows the same face on both dice of a throw.
class ClockReseededDice final : public DiceSource {
public:
    [[nodiscard]] int Roll() override
    {
        std::mt19937 engine(static_cast<std::mt19937::result_type>(std::time(nullptr)));
        return std::uniform_int_distribution<int>(1, 6)(engine);
    }
};

TEST(RandomDice, TheChecksRejectClockReseededDice)
{
    ClockReseededDice dice;
    const Counts counts = Throw(dice);
    EXPECT_FALSE(FirstPlayerShareLooksFair(counts));
    EXPECT_FALSE(PairsLookIndependent(counts));
}

} // namespace
} // namespace tarvelo
