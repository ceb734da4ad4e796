// Throws as the tests list them: the two faces of each, repeated and chained,
// and the faces that give a chosen player the throw.
#pragma once

#include "core/session.h"

#include <array>
#include <cstddef>
#include <vector>

namespace tarvelo::testing {

struct Faces {
    int die1;
    int die2;
};

// Faces that give the player the throw: the first player takes a difference
// of 0, 1 or 2, the second one of 3, 4 or 5. turn walks round one pair of
// each of the player's differences, so throws made in turn show them all.
[[nodiscard]] constexpr Faces FacesFor(Player player, std::size_t turn = 0)
{
    constexpr std::array<Faces, 3> first{{{1, 1}, {2, 4}, {6, 5}}};
    constexpr std::array<Faces, 3> second{{{1, 4}, {6, 2}, {1, 6}}};
    const auto& faces = player == Player::First ? first : second;
    return faces[turn % faces.size()];
}

// The same faces thrown count times.
inline std::vector<Faces> Times(int count, Faces faces)
{
    return std::vector<Faces>(static_cast<std::size_t>(count), faces);
}

// The first throws, then the next.
inline std::vector<Faces> Then(std::vector<Faces> first, const std::vector<Faces>& next)
{
    first.insert(first.end(), next.begin(), next.end());
    return first;
}

} // namespace tarvelo::testing
