// Whole numbers of any size, for the exact odds of rules whose figures
// outgrow 64 bits: a pile of 60 chips thrown one chip at a time counts its
// outcomes over 18^60. Only what those odds need: adding, multiplying and
// dividing by a small number, comparing and writing in decimal.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarvelo::lab {

class BigNatural {
public:
    BigNatural() = default;
    explicit BigNatural(std::uint64_t value);

    BigNatural& operator+=(const BigNatural& other);
    BigNatural& operator*=(std::uint32_t factor);
    // Adds other × factor without a number in between: the odds' inner
    // loop does little else.
    BigNatural& AddProduct(const BigNatural& other, std::uint32_t factor);
    // Divides in place and gives the remainder; `divisor` must not be 0.
    std::uint32_t DivideBy(std::uint32_t divisor);
    // The remainder of a division, the number left as it is.
    [[nodiscard]] std::uint32_t Modulo(std::uint32_t divisor) const;

    [[nodiscard]] bool IsZero() const { return limbs_.empty(); }
    [[nodiscard]] double ToDouble() const;
    [[nodiscard]] std::optional<std::int64_t> ToInt64() const;
    [[nodiscard]] std::string ToString() const;

    friend bool operator==(const BigNatural&, const BigNatural&) = default;
    friend std::strong_ordering operator<=>(const BigNatural& a, const BigNatural& b);

private:
    void Trim();

    std::vector<std::uint32_t> limbs_; // least significant first, no zero at the top
};

[[nodiscard]] BigNatural operator+(BigNatural a, const BigNatural& b);
[[nodiscard]] BigNatural operator*(BigNatural a, std::uint32_t factor);

} // namespace tarvelo::lab
