// The results texts and the number formatting behind every number shown.
#include "core/results.h"

#include "tests/support/portuguese_c_locale.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace tarvelo {
namespace {

struct FormatCase {
    double value;
    const char* separator;
    const char* text;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.value << " with '" << c.separator << "'"; }

// Negative zero loses its sign. Fractions stop at 15 significant digits, so 200.0 / 3 has 13 after
// the point, yet 1e15 keeps all 16 of its digits. The last separator takes more than one byte in
// UTF-8, which is why separators are strings and not single characters.
const FormatCase kFormatCases[] = {FormatCase{0, ".", "0"}, FormatCase{-0.0, ".", "0"}, FormatCase{50, ",", "50"},
    FormatCase{100, ".", "100"}, FormatCase{32767, ",", "32767"}, FormatCase{1e15, ".", "1000000000000000"},
    FormatCase{-3, ".", "-3"}, FormatCase{33.33, ".", "33.33"}, FormatCase{33.33, ",", "33,33"},
    FormatCase{14.29, ".", "14.29"}, FormatCase{3.12, ",", "3,12"}, FormatCase{0.5, ".", "0.5"},
    FormatCase{-2.5, ",", "-2,5"}, FormatCase{1.0 / 3, ".", "0.333333333333333"},
    FormatCase{200.0 / 3, ".", "66.6666666666667"}, FormatCase{0.000123, ".", "0.000123"},
    FormatCase{123456.789, "٫", "123456٫789"}};

class FormatNumberCases : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberCases, WritesTheValue)
{
    EXPECT_EQ(FormatNumber(GetParam().value, GetParam().separator), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, FormatNumberCases, ::testing::ValuesIn(kFormatCases));

// The desktop program formats with the C library's locale set to the
// user's (Qt sets it): the texts are the same as under the C locale.
class FormatNumberUnderPortugueseLocale
    : public testing::UnderPortugueseCLocale<::testing::TestWithParam<FormatCase>> {};

TEST_P(FormatNumberUnderPortugueseLocale, WritesTheSameTexts)
{
    EXPECT_EQ(FormatNumber(GetParam().value, GetParam().separator), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, FormatNumberUnderPortugueseLocale, ::testing::ValuesIn(kFormatCases));

// Matches won out of matches played, with the percentage text expected for a comma separator.
struct FrequencyCase {
    int won;
    int played;
    const char* text;
};

void PrintTo(const FrequencyCase& c, std::ostream* os) { *os << c.won << " of " << c.played; }

class FrequencyUnderPortugueseLocale
    : public testing::UnderPortugueseCLocale<::testing::TestWithParam<FrequencyCase>> {};

TEST_P(FrequencyUnderPortugueseLocale, IsRoundedToHundredthsWithTheComma)
{
    EXPECT_EQ(FormatFrequency(GetParam().won, GetParam().played, ","), GetParam().text);
}

// Trailing zeros are dropped, so 1 of 2 is 50% and not 50,00%. With nothing played there is no
// division to make, and the text is a bare 0 without the percent sign.
INSTANTIATE_TEST_SUITE_P(Counts, FrequencyUnderPortugueseLocale,
    ::testing::Values(FrequencyCase{1, 3, "33,33%"}, FrequencyCase{2, 3, "66,67%"}, FrequencyCase{1, 32, "3,12%"},
        FrequencyCase{1, 7, "14,29%"}, FrequencyCase{1, 2, "50%"}, FrequencyCase{0, 0, "0"}));

TEST(FormatNumber, WholeNumbersArePlainDigits)
{
    // Whole numbers need no separator argument. -32768 is the edge case: its positive counterpart
    // does not fit in 16 bits.
    EXPECT_EQ(FormatNumber(std::int16_t{30}), "30");
    EXPECT_EQ(FormatNumber(0), "0");
    EXPECT_EQ(FormatNumber(std::int16_t{-32768}), "-32768");
}

// The expected value is a percentage times 100, held as an integer: 3333 stands for 33.33%.
struct PercentCase {
    int won;
    int played;
    std::int64_t hundredths;
};

void PrintTo(const PercentCase& c, std::ostream* os) { *os << c.won << " of " << c.played; }

class PercentCases : public ::testing::TestWithParam<PercentCase> {};

TEST_P(PercentCases, RoundsHalfToEven)
{
    EXPECT_EQ(PercentHundredths(GetParam().won, GetParam().played), GetParam().hundredths);
}

// In the last two cases rounding reaches the ends although the share does not: 32766 of 32767 is
// about 99.997%, which gives 10000, and 1 of 32767 is about 0.003%, which gives 0.
INSTANTIATE_TEST_SUITE_P(Counts, PercentCases,
    ::testing::Values(PercentCase{0, 1, 0}, PercentCase{1, 1, 10000}, PercentCase{1, 2, 5000},
        PercentCase{1, 3, 3333}, PercentCase{2, 3, 6667}, PercentCase{1, 7, 1429},
        PercentCase{1, 32, 312},   // 3.125 -> 3.12
        PercentCase{5, 32, 1562},  // 15.625 -> 15.62
        PercentCase{3, 32, 938},   // 9.375 -> 9.38
        PercentCase{23, 160, 1438}, // 14.375: floating point puts it just below the half
        PercentCase{49, 160, 3062}, // 30.625: and this one just above
        PercentCase{32766, 32767, 10000}, PercentCase{1, 32767, 0}));

// For every count the result is the nearest hundredth, a true half going to
// the even one: |won x 10000 - h x played| is at most played / 2.
TEST(PercentHundredths, IsTheNearestHundredthForEveryCount)
{
    // Starts at 1 because a share of no matches is undefined; won runs up to and including played,
    // so 0% and 100% are covered.
    for (std::int64_t played = 1; played <= 1500; ++played) {
        for (std::int64_t won = 0; won <= played; ++won) {
            const std::int64_t h = PercentHundredths(won, played);
            // Doubling the error keeps the half in integers, so the check has no rounding of its
            // own. For 1 of 32, h is 312 and the error 10000 - 9984 = 16; doubled it is 32, equal
            // to played, which marks a true half.
            const std::int64_t twiceError = 2 * (won * 10000 - h * played);
            ASSERT_LE(std::abs(twiceError), played) << won << "/" << played;
            // On a true half both neighbours are equally near and pass the bound above, so only
            // evenness tells them apart: 312 is right for 1 of 32, 313 is not.
            if (std::abs(twiceError) == played) {
                ASSERT_EQ(h % 2, 0) << won << "/" << played;
            }
        }
    }
}

// The tally lists matches played, then those won by player 1, then by player 2. The name becomes
// part of the test's name, so it must be unique and hold only letters and digits.
struct ResultsCase {
    const char* name;
    SessionTally tally;
    const char* separator;
    const char* player1Frequency;
    const char* player2Frequency;
};

void PrintTo(const ResultsCase& c, std::ostream* os) { *os << c.name; }

class BuildResultsCases : public ::testing::TestWithParam<ResultsCase> {};

TEST_P(BuildResultsCases, GivesTheSevenTexts)
{
    const ResultsCase& c = GetParam();
    Session session;
    StartSession(session, "Ana Gonçalves", "");
    // Writing the tally straight into the started session lets a case use any counts without
    // playing the matches.
    session.tally = c.tally;
    const SessionResults results = BuildResults(session, c.separator);
    EXPECT_EQ(results.player1Name, "Ana Gonçalves");
    // An empty name comes through as it is, with no default put in its place.
    EXPECT_EQ(results.player2Name, "");
    EXPECT_EQ(results.player1Wins, std::to_string(c.tally.matchesWonByPlayer1));
    EXPECT_EQ(results.player2Wins, std::to_string(c.tally.matchesWonByPlayer2));
    EXPECT_EQ(results.matchesPlayed, std::to_string(c.tally.matchesPlayed));
    EXPECT_EQ(results.player1Frequency, c.player1Frequency);
    EXPECT_EQ(results.player2Frequency, c.player2Frequency);
}

// Nothing played gives 0, while losing every match played gives 0%. On a true half the two shares
// round in opposite directions and still add up to 100: 3 of 32 is 9.375 and goes up to 9.38, 29
// of 32 is 90.625 and goes down to 90.62. At the limit player 2 shows 0% despite one win.
INSTANTIATE_TEST_SUITE_P(Tallies, BuildResultsCases,
    ::testing::Values(ResultsCase{"NoMatch", {0, 0, 0}, ",", "0", "0"},
        ResultsCase{"ThirdsPoint", {3, 1, 2}, ".", "33.33%", "66.67%"},
        ResultsCase{"ThirdsComma", {3, 1, 2}, ",", "33,33%", "66,67%"},
        ResultsCase{"Halves", {2, 1, 1}, ",", "50%", "50%"},
        ResultsCase{"AllToTheFirst", {1, 1, 0}, ".", "100%", "0%"},
        ResultsCase{"OneOfThirtyTwo", {32, 1, 31}, ".", "3.12%", "96.88%"},
        ResultsCase{"FiveOfThirtyTwo", {32, 5, 27}, ".", "15.62%", "84.38%"},
        ResultsCase{"ThreeOfThirtyTwo", {32, 3, 29}, ",", "9,38%", "90,62%"},
        ResultsCase{"OneOfSeven", {7, 1, 6}, ".", "14.29%", "85.71%"},
        ResultsCase{"TrueHalfBelowInFloatingPoint", {160, 23, 137}, ".", "14.38%", "85.62%"},
        ResultsCase{"AtTheLimit", {32767, 32766, 1}, ".", "100%", "0%"}),
    [](const ::testing::TestParamInfo<ResultsCase>& info) { return info.param.name; });

} // namespace
} // namespace tarvelo
