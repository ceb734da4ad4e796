#include "lab/throw_pairs.h"

#include "core/dice.h"
#include "core/rules.h"
#include "core/throw_dice.h"

static_assert(tarvelo::kDieFaces * tarvelo::kDieFaces == tarvelo::lab::kFacePairs);

namespace tarvelo::lab {
namespace {

// Two faces, then nothing more is asked of it.
class PairOfFaces final : public DiceSource {
public:
    PairOfFaces(int first, int second) : faces_{first, second} {}
    [[nodiscard]] int Roll() override { return faces_[next_++]; }

private:
    std::array<int, 2> faces_;
    int next_ = 0;
};

} // namespace

std::array<ThrowPair, kFacePairs> ThrowPairs()
{
    std::array<ThrowPair, kFacePairs> pairs{};
    auto pair = pairs.begin();
    for (int die1 = 1; die1 <= kDieFaces; ++die1) {
        for (int die2 = 1; die2 <= kDieFaces; ++die2) {
            Session session;
            PairOfFaces dice(die1, die2);
            const ThrowResult result = *ThrowDice(session, dice);
            // On a fresh match the gainer holds just what this throw gave.
            *pair++ = {die1, die2, result.gainer, result.gainerChips};
        }
    }
    return pairs;
}

} // namespace tarvelo::lab
