#include "core/dice.h"

#include <random>

namespace tarvelo {
namespace {

// random_device gives 32 bits a call; the seed takes 64.
std::uint64_t EntropySeed()
{
    std::random_device entropy;
    const std::uint64_t high = entropy();
    return high << 32 | entropy();
}

} // namespace

RandomDice::RandomDice() : RandomDice(EntropySeed()) {}

} // namespace tarvelo
