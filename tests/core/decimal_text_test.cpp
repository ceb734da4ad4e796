// Numbers with a point whatever the C library's locale: the same texts under
// the C locale and under the Portuguese one, where printf writes a comma.
#include "core/decimal_text.h"

#include "tests/support/portuguese_c_locale.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace tarvelo {
namespace {

struct ShortestCase {
    double value;
    const char* text;
};

// GoogleTest finds this by the argument's namespace, so it must stay beside the struct; failures
// then show the expected text instead of raw bytes.
void PrintTo(const ShortestCase& c, std::ostream* os) { *os << "'" << c.text << "'"; }

// The table also fixes where the exponent starts: 0.0001 and 1e16 are written out in full, while
// 1e-5 and 1e17 become 1e-05 and 1e+17. The largest double and the smallest subnormal mark the
// ends of the range.
const ShortestCase kShortestCases[] = {{0, "0"}, {2, "2"}, {-2.5, "-2.5"}, {0.465, "0.465"}, {0.1, "0.1"},
    {1.0 / 3, "0.3333333333333333"}, {15084617728.0 / 31381059609.0, "0.4806917903968346"}, {22.6875, "22.6875"},
    {1e-5, "1e-05"}, {0.0001, "0.0001"}, {30, "30"}, {9240, "9240"}, {-1500, "-1500"}, {1e16, "10000000000000000"},
    {1e17, "1e+17"}, {123456789012.5, "123456789012.5"}, {4503599627370497.0, "4503599627370497"}, {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
    {std::numeric_limits<double>::denorm_min(), "5e-324"}};

class ShortestText : public ::testing::TestWithParam<ShortestCase> {};
class ShortestTextUnderPortugueseLocale
    : public testing::UnderPortugueseCLocale<::testing::TestWithParam<ShortestCase>> {};

TEST_P(ShortestText, IsTheFewestDigitsThatReadBack)
{
    EXPECT_EQ(ShortestPointText(GetParam().value), GetParam().text);
}

TEST_P(ShortestTextUnderPortugueseLocale, StillHasAPoint)
{
    // Same table as under the C locale, so a comma or a changed digit fails here.
    EXPECT_EQ(ShortestPointText(GetParam().value), GetParam().text);
}

// Both instantiations may be called Values because the suite name is part of the full test name.
INSTANTIATE_TEST_SUITE_P(Values, ShortestText, ::testing::ValuesIn(kShortestCases));
INSTANTIATE_TEST_SUITE_P(Values, ShortestTextUnderPortugueseLocale, ::testing::ValuesIn(kShortestCases));

struct FixedCase {
    double value;
    int decimals;
    const char* text;
};

void PrintTo(const FixedCase& c, std::ostream* os) { *os << "'" << c.text << "'"; }

// Rounded from the binary value: 0.125 is a true half, 2.675 lies below one.
const FixedCase kFixedCases[] = {{33.33, 2, "33.33"}, {0.125, 2, "0.12"}, {2.675, 2, "2.67"}, {-2.5, 0, "-2"},
    {1.0 / 3, 14, "0.33333333333333"}, {1e20, 0, "100000000000000000000"}};

class FixedText : public ::testing::TestWithParam<FixedCase> {};
class FixedTextUnderPortugueseLocale : public testing::UnderPortugueseCLocale<::testing::TestWithParam<FixedCase>> {};

TEST_P(FixedText, IsCorrectlyRounded)
{
    // With no decimals the point goes too: -2.5 is a true half and gives -2, the even neighbour.
    // 1e20 is beyond any 64-bit integer, so a detour through one would fail.
    EXPECT_EQ(FixedPointText(GetParam().value, GetParam().decimals), GetParam().text);
}

TEST_P(FixedTextUnderPortugueseLocale, StillHasAPoint)
{
    EXPECT_EQ(FixedPointText(GetParam().value, GetParam().decimals), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, FixedText, ::testing::ValuesIn(kFixedCases));
INSTANTIATE_TEST_SUITE_P(Values, FixedTextUnderPortugueseLocale, ::testing::ValuesIn(kFixedCases));

} // namespace
} // namespace tarvelo
