/*
 * Does exact arithmetic on natural numbers of any size, held as 32-bit limbs with the lowest
 * first. The top limb is never zero and zero has no limbs; comparison and ToInt64 judge by the
 * limb count, so operations that can leave zeros on top end with Trim. ToString peels decimal
 * digits off a copy through DivideBy.
 */
#include "lab/big_natural.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvelo::lab {
namespace {

constexpr int kLimbBits = 32;
constexpr std::uint32_t kDecimalChunk = 1'000'000'000; // nine digits at a time

} // namespace

BigNatural::BigNatural(std::uint64_t value)
{
    // The low half goes in first: 0 adds no limb, and 2^32 gives the limbs 0 and 1.
    for (; value != 0; value >>= kLimbBits)
        limbs_.push_back(static_cast<std::uint32_t>(value));
}

BigNatural& BigNatural::operator+=(const BigNatural& other)
{
    limbs_.resize(std::max(limbs_.size(), other.limbs_.size()), 0);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        // Starting from the 64-bit carry keeps the addition from wrapping at 32 bits; the carry
        // out is 0 or 1.
        const std::uint64_t sum = carry + limbs_[i] + (i < other.limbs_.size() ? other.limbs_[i] : 0);
        limbs_[i] = static_cast<std::uint32_t>(sum);
        carry = sum >> kLimbBits;
    }
    if (carry != 0)
        limbs_.push_back(static_cast<std::uint32_t>(carry));
    return *this;
}

BigNatural& BigNatural::AddProduct(const BigNatural& other, std::uint32_t factor)
{
    // One limb more than other has room for the whole product; if it stays zero, Trim drops it.
    if (limbs_.size() < other.limbs_.size() + 1)
        limbs_.resize(other.limbs_.size() + 1, 0);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        const std::uint64_t product = i < other.limbs_.size() ? std::uint64_t{other.limbs_[i]} * factor : 0;
        // Limb, product and carry together reach at most 2^64 - 1, so the next carry fits a limb.
        const std::uint64_t sum = std::uint64_t{limbs_[i]} + (product & 0xffffffffu) + carry;
        limbs_[i] = static_cast<std::uint32_t>(sum);
        carry = (sum >> kLimbBits) + (product >> kLimbBits);
        // Past other's top limb, only a carry can still change a limb.
        if (carry == 0 && i >= other.limbs_.size())
            break;
    }
    if (carry != 0)
        limbs_.push_back(static_cast<std::uint32_t>(carry));
    Trim();
    return *this;
}

BigNatural& BigNatural::operator*=(std::uint32_t factor)
{
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> kLimbBits;
    }
    if (carry != 0)
        limbs_.push_back(static_cast<std::uint32_t>(carry));
    // A factor of 0 leaves every limb zero, which Trim reduces to the empty form.
    Trim();
    return *this;
}

std::uint32_t BigNatural::DivideBy(std::uint32_t divisor)
{
    std::uint64_t remainder = 0;
    for (auto limb = limbs_.rbegin(); limb != limbs_.rend(); ++limb) {
        // The remainder is below the divisor, which must not be 0, so each quotient fits a limb.
        // For 2^32 + 5 by 10, the top limb gives 0 and carries 1; the next divides 4294967301 into
        // 429496730, remainder 1.
        const std::uint64_t dividend = (remainder << kLimbBits) | *limb;
        *limb = static_cast<std::uint32_t>(dividend / divisor);
        remainder = dividend % divisor;
    }
    Trim();
    return static_cast<std::uint32_t>(remainder);
}

std::uint32_t BigNatural::Modulo(std::uint32_t divisor) const
{
    std::uint64_t remainder = 0;
    for (auto limb = limbs_.rbegin(); limb != limbs_.rend(); ++limb)
        remainder = ((remainder << kLimbBits) | *limb) % divisor;
    return static_cast<std::uint32_t>(remainder);
}

double BigNatural::ToDouble() const
{
    // From the top limb down, each step exact up to the double's own rounding.
    double value = 0;
    for (auto limb = limbs_.rbegin(); limb != limbs_.rend(); ++limb)
        value = std::ldexp(value, kLimbBits) + *limb;
    return value;
}

std::optional<std::int64_t> BigNatural::ToInt64() const
{
    if (limbs_.size() > 2)
        return std::nullopt;
    std::uint64_t value = 0;
    for (auto limb = limbs_.rbegin(); limb != limbs_.rend(); ++limb)
        value = (value << kLimbBits) | *limb;
    // Two limbs can still hold values from 2^63 up, which have no signed form.
    if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return std::nullopt;
    return static_cast<std::int64_t>(value);
}

std::string BigNatural::ToString() const
{
    if (IsZero())
        return "0";
    // Nine digits at a time from the bottom; every chunk but the top one
    // keeps its leading zeros.
    BigNatural rest = *this;
    std::vector<std::uint32_t> chunks;
    while (!rest.IsZero())
        chunks.push_back(rest.DivideBy(kDecimalChunk));
    std::string text = std::to_string(chunks.back());
    for (auto chunk = chunks.rbegin() + 1; chunk != chunks.rend(); ++chunk) {
        const std::string digits = std::to_string(*chunk);
        // 1000000007 splits into the chunks 7 and 1, and the 7 is padded to 000000007 after the 1.
        text += std::string(9 - digits.size(), '0') + digits;
    }
    return text;
}

std::strong_ordering operator<=>(const BigNatural& a, const BigNatural& b)
{
    if (a.limbs_.size() != b.limbs_.size())
        return a.limbs_.size() <=> b.limbs_.size();
    // From the top limb down, by hand: the page's C++ library has no
    // lexicographical_compare_three_way.
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
        // The highest limb that differs outweighs all those below it.
        if (a.limbs_[i] != b.limbs_[i])
            return a.limbs_[i] <=> b.limbs_[i];
    }
    return std::strong_ordering::equal;
}

void BigNatural::Trim()
{
    while (!limbs_.empty() && limbs_.back() == 0)
        limbs_.pop_back();
}

BigNatural operator+(BigNatural a, const BigNatural& b)
{
    return a += b;
}

BigNatural operator*(BigNatural a, std::uint32_t factor)
{
    return a *= factor;
}

} // namespace tarvelo::lab
