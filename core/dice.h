// Where the faces of the dice come from. The game is handed a source, so the
// program throws real dice and tests script the faces they need.
#pragma once

#include <random>

namespace tarvelo {

class DiceSource {
public:
    virtual ~DiceSource() = default;
    // A face from 1 to 6.
    [[nodiscard]] virtual int Roll() = 0;
};

// Fair, independent dice: one engine, seeded once, for the whole session.
class RandomDice final : public DiceSource {
public:
    RandomDice();
    explicit RandomDice(std::mt19937::result_type seed);
    // The whole engine state drawn from a seed sequence, for dice that many
    // seeds must keep apart (the simulation's blocks).
    explicit RandomDice(std::seed_seq& seeds);
    [[nodiscard]] int Roll() override;

private:
    std::mt19937 engine_;
    std::uniform_int_distribution<int> face_;
};

} // namespace tarvelo
