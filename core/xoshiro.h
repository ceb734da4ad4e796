// The bits behind the dice: xoshiro256** (Blackman and Vigna), seeded
// through SplitMix64 as its authors advise. Both are written out here, so
// every build, compiler and standard library draws the same stream from the
// same seed.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace tarvelo {

// Steele, Lea and Flood's SplitMix64: a counter stepped by the golden ratio
// and scrambled. Each step's scramble is a bijection of the counter, so
// distinct counters give distinct outputs.
class SplitMix64 {
public:
    constexpr explicit SplitMix64(std::uint64_t state) : state_(state) {}

    constexpr std::uint64_t operator()()
    {
        state_ += 0x9e37'79b9'7f4a'7c15;
        return Scramble(state_);
    }

    [[nodiscard]] static constexpr std::uint64_t Scramble(std::uint64_t z)
    {
        z = (z ^ (z >> 30)) * 0xbf58'476d'1ce4'e5b9;
        z = (z ^ (z >> 27)) * 0x94d0'49bb'1331'11eb;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t state_;
};

class Xoshiro256StarStar {
public:
    using State = std::array<std::uint64_t, 4>;

    // The state must not be all zero.
    constexpr explicit Xoshiro256StarStar(const State& state) : s_(state) {}

    // Four SplitMix64 outputs of consecutive counters: at most one of them
    // can be zero, so the state never is.
    constexpr explicit Xoshiro256StarStar(std::uint64_t seed) : s_(FromSeed(seed)) {}

    constexpr std::uint64_t operator()()
    {
        const std::uint64_t result = std::rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = std::rotl(s_[3], 45);
        return result;
    }

private:
    static constexpr State FromSeed(std::uint64_t seed)
    {
        SplitMix64 seeds(seed);
        return {seeds(), seeds(), seeds(), seeds()};
    }

    State s_;
};

} // namespace tarvelo
