// Where the faces of the dice come from. The game is handed a source, so the
// program throws real dice and tests script the faces they need.
#pragma once

#include "core/rules.h"
#include "core/xoshiro.h"

#include <cstdint>

namespace tarvelo {

class DiceSource {
public:
    virtual ~DiceSource() = default;
    // A face from 1 to 6.
    [[nodiscard]] virtual int Roll() = 0;
};

// A value from 0 to bound - 1, every one equally likely: Lemire's
// multiply-and-reject over the top 32 bits of a draw. The product's high
// word is the value; the few draws whose low word falls under 2^32 mod bound
// would make the small values likelier and are drawn again.
template <typename Engine>
[[nodiscard]] constexpr std::uint32_t DrawBelow(Engine& engine, std::uint32_t bound)
{
    const auto scaled = [&] { return (engine() >> 32) * bound; };
    std::uint64_t product = scaled();
    if (static_cast<std::uint32_t>(product) < bound) {
        const std::uint32_t rejected = static_cast<std::uint32_t>(0 - bound) % bound;
        while (static_cast<std::uint32_t>(product) < rejected)
            product = scaled();
    }
    return static_cast<std::uint32_t>(product >> 32);
}

// Fair, independent dice from one engine seeded once: for the whole session
// in the game, for one block of matches in the simulation. The class is
// final and its roll inline, so code that holds the dice by their own type
// throws them without a virtual call.
class RandomDice final : public DiceSource {
public:
    // Seeded from the system's entropy source, never from the clock.
    RandomDice();
    // The same seed gives the same faces in every build.
    explicit RandomDice(std::uint64_t seed) : engine_(seed) {}

    [[nodiscard]] int Roll() override { return 1 + static_cast<int>(DrawBelow(engine_, kDieFaces)); }

private:
    Xoshiro256StarStar engine_;
};

} // namespace tarvelo
