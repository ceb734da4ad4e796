#include "core/dice.h"

#include "core/rules.h"

namespace tarvelo {

RandomDice::RandomDice() : RandomDice(std::random_device{}()) {}

RandomDice::RandomDice(std::mt19937::result_type seed) : engine_(seed), face_(1, kDieFaces) {}

RandomDice::RandomDice(std::seed_seq& seeds) : engine_(seeds), face_(1, kDieFaces) {}

int RandomDice::Roll()
{
    return face_(engine_);
}

} // namespace tarvelo
