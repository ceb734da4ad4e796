// Dice that show the faces a test lists, in order.
#pragma once

#include "core/dice.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <utility>
#include <vector>

namespace tarvelo::testing {

class ScriptedDice final : public DiceSource {
public:
    ScriptedDice() = default;
    explicit ScriptedDice(std::vector<int> faces) : faces_(std::move(faces)) {}

    // Queues the two faces of one more throw.
    void Add(int die1, int die2)
    {
        faces_.push_back(die1);
        faces_.push_back(die2);
    }

    [[nodiscard]] int Roll() override
    {
        if (next_ == faces_.size()) {
            ADD_FAILURE() << "ScriptedDice: more dice thrown than scripted";
            return 1;
        }
        return faces_[next_++];
    }

    [[nodiscard]] std::size_t rolled() const { return next_; }

private:
    std::vector<int> faces_;
    std::size_t next_ = 0;
};

} // namespace tarvelo::testing
