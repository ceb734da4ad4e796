// The program's module-level state: the one session of the run and the dice
// it is played with.
#pragma once

#include "core/dice.h"
#include "core/session.h"

namespace tarvelo::app {

struct Module1 {
    Session session;
    RandomDice dice;
};

// The run's only instance, created on the first call and alive until the
// program ends.
[[nodiscard]] Module1& TheModule();

} // namespace tarvelo::app
