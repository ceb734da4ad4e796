// Throws as the tests list them: the two faces of each, repeated and chained.
#pragma once

#include <cstddef>
#include <vector>

namespace tarvelo::testing {

struct Faces {
    int die1;
    int die2;
};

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
