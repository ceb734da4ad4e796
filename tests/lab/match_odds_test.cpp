// The exact odds of a match: they add up exactly, and they agree with two
// brute forces written apart from the analysis: every sequence of faces of a
// short pile under the rule as written out here, and every sequence of
// throws of the game's own pile played through the real throw.
#include "lab/match_odds.h"

#include "core/throw_dice.h"
#include "tests/support/scripted_dice.h"
#include "tests/support/scripted_throws.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace tarvelo::lab {
namespace {

using testing::Faces;
using testing::FacesFor;
using testing::ScriptedDice;

// Counts of equally likely outcomes over one denominator.
struct Counted {
    std::int64_t denominator = 1;
    std::int64_t player1 = 0;
    std::int64_t player2 = 0;
    std::int64_t draws = 0;
    std::int64_t reserve = 0;
    std::int64_t overGrid = 0;
    std::vector<std::int64_t> byThrows; // index: throws
};

// Both in lowest terms, which are unique; cross-multiplying 3^30 by 3^30
// would overflow.
void ExpectSame(const Fraction& analysed, std::int64_t counted, std::int64_t over, const char* what)
{
    const std::int64_t common = std::gcd(analysed.numerator, analysed.denominator);
    const std::int64_t countedCommon = std::gcd(counted, over);
    EXPECT_EQ(analysed.numerator / common, counted / countedCommon) << what;
    EXPECT_EQ(analysed.denominator / common, over / countedCommon) << what;
}

void ExpectAgrees(const MatchOdds& odds, const Counted& counted)
{
    const std::int64_t over = counted.denominator;
    ExpectSame(odds.player1Wins, counted.player1, over, "first player wins");
    ExpectSame(odds.player2Wins, counted.player2, over, "second player wins");
    ExpectSame(odds.draws, counted.draws, over, "draws");
    ExpectSame(odds.reserveHandedOut, counted.reserve, over, "reserve");
    ExpectSame(odds.overGrid, counted.overGrid, over, "over the grid");
    std::int64_t throwsSum = 0;
    for (std::size_t throws = 0; throws < counted.byThrows.size(); ++throws)
        throwsSum += static_cast<std::int64_t>(throws) * counted.byThrows[throws];
    ExpectSame(odds.expectedThrows, throwsSum, over, "expected throws");
    for (const ThrowsOdds& entry : odds.throwsDistribution)
        ExpectSame(entry.probability, counted.byThrows[entry.throws], over, "throws distribution");
    // And no length of match the analysis left out.
    std::int64_t listed = 0;
    for (const ThrowsOdds& entry : odds.throwsDistribution)
        listed += counted.byThrows[entry.throws];
    EXPECT_EQ(listed, over);
}

// Every sequence of faces of a pile of `pile` chips, each pair weighing one
// 36th, with the rule written out directly: a difference up to 2 takes one
// chip for the first player, otherwise two for the second, the second of
// them the reserve when only one chip is left.
struct FaceWalk {
    int pile;
    int grid;
    std::int64_t full; // 36^pile
    Counted counted;

    void Walk(int left, int chips1, int chips2, int throws, std::int64_t weight)
    {
        if (left == 0) {
            const bool reserve = chips1 + chips2 > pile;
            counted.player1 += chips1 > chips2 ? weight : 0;
            counted.player2 += chips1 < chips2 ? weight : 0;
            counted.draws += chips1 == chips2 ? weight : 0;
            counted.reserve += reserve ? weight : 0;
            counted.overGrid += chips1 > grid || chips2 > grid ? weight : 0;
            counted.byThrows[throws] += weight;
            return;
        }
        for (int die1 = 1; die1 <= 6; ++die1) {
            for (int die2 = 1; die2 <= 6; ++die2) {
                const std::int64_t share = weight / 36;
                if (std::abs(die1 - die2) <= 2)
                    Walk(left - 1, chips1 + 1, chips2, throws + 1, share);
                else
                    Walk(left == 1 ? 0 : left - 2, chips1, chips2 + 2, throws + 1, share);
            }
        }
    }
};

TEST(MatchOdds, ShortPilesAgreeWithEveryFaceSequence)
{
    for (int pile = 1; pile <= 4; ++pile) {
        for (const int grid : {2, 28}) {
            SCOPED_TRACE(::testing::Message() << pile << " chips, grid of " << grid);
            std::int64_t full = 1;
            for (int i = 0; i < pile; ++i)
                full *= 36;
            FaceWalk walk{pile, grid, full, {full, 0, 0, 0, 0, 0, std::vector<std::int64_t>(pile + 1, 0)}};
            walk.Walk(pile, 0, 0, 0, full);
            ExpectAgrees(AnalyseMatch({.pileChips = pile, .gridSlots = grid}), walk.counted);
        }
    }
}

// Every sequence of throws of the game's own pile, played through the real
// throw. A throw either goes to the first player or to the second; how
// often each happens is counted over the 36 pairs of faces through the real
// throw too, and one pair of each kind stands for its kind.
class ThrowWalk {
public:
    ThrowWalk()
    {
        for (int die1 = 1; die1 <= 6; ++die1) {
            for (int die2 = 1; die2 <= 6; ++die2) {
                Session session;
                ScriptedDice dice({die1, die2});
                const Player gainer = ThrowDice(session, dice)->gainer;
                (gainer == Player::First ? firstWeight_ : secondWeight_) += 1;
            }
        }
        const std::int64_t common = std::gcd(std::gcd(firstWeight_, secondWeight_), std::int64_t{36});
        firstWeight_ /= common;
        secondWeight_ /= common;
        perThrow_ = 36 / common;
        for (int i = 0; i < kPileChips; ++i)
            counted_.denominator *= perThrow_;
        counted_.byThrows.assign(kPileChips + 1, 0);
    }

    Counted Walk()
    {
        Walk(Session{}, counted_.denominator);
        return counted_;
    }

    [[nodiscard]] std::int64_t perThrow() const { return perThrow_; }

private:
    void Walk(const Session& before, std::int64_t weight)
    {
        for (const bool first : {true, false}) {
            Session session = before;
            const Faces faces = FacesFor(first ? Player::First : Player::Second);
            ScriptedDice dice({faces.die1, faces.die2});
            const ThrowResult result = *ThrowDice(session, dice);
            const std::int64_t share = weight / perThrow_ * (first ? firstWeight_ : secondWeight_);
            if (!result.matchOver) {
                Walk(session, share);
                continue;
            }
            const MatchState& match = session.match;
            counted_.player1 += *result.winner == Player::First ? share : 0;
            counted_.player2 += *result.winner == Player::Second ? share : 0;
            counted_.reserve += match.player1Chips + match.player2Chips > kPileChips ? share : 0;
            counted_.overGrid += match.player1Chips > kGridSlots || match.player2Chips > kGridSlots ? share : 0;
            counted_.byThrows[match.throws] += share;
        }
    }

    std::int64_t firstWeight_ = 0;
    std::int64_t secondWeight_ = 0;
    std::int64_t perThrow_ = 0;
    Counted counted_;
};

TEST(MatchOdds, GamePileAgreesWithEveryThrowSequenceOfTheRealThrow)
{
    ThrowWalk walk;
    // Thirds: so every probability of a match is a count over 3^30, which
    // fits in 64 bits.
    ASSERT_EQ(walk.perThrow(), 3);
    ExpectAgrees(AnalyseMatch(), walk.Walk());
}

TEST(MatchOdds, GamePileAddsUpExactly)
{
    const MatchOdds odds = AnalyseMatch();
    std::int64_t denominator = 1;
    for (int i = 0; i < kPileChips; ++i)
        denominator *= 3;

    // A match never ends level, so the two wins make exactly 1.
    EXPECT_EQ(odds.draws.numerator, 0);
    EXPECT_EQ(odds.player1Wins.denominator, denominator);
    EXPECT_EQ(odds.player2Wins.denominator, denominator);
    EXPECT_EQ(odds.player1Wins.numerator + odds.player2Wins.numerator, denominator);

    ASSERT_EQ(odds.throwsDistribution.size(), 16u);
    std::int64_t total = 0;
    for (const ThrowsOdds& entry : odds.throwsDistribution) {
        EXPECT_EQ(entry.probability.denominator, denominator);
        total += entry.probability.numerator;
    }
    EXPECT_EQ(total, denominator);

    // The shortest match: the second player takes all fifteen throws. The
    // longest: the first takes the first twenty-nine, and then whoever
    // takes the thirtieth empties the pile.
    EXPECT_EQ(odds.throwsDistribution.front().throws, 15);
    EXPECT_EQ(odds.throwsDistribution.front().probability.Reduced(), (Fraction{1, 14'348'907}));
    EXPECT_EQ(odds.throwsDistribution.back().throws, 30);
    EXPECT_EQ(odds.throwsDistribution.back().probability.Reduced(), (Fraction{1 << 29, denominator / 3}));
    // Either of those overflows a grid, so the chance is at least theirs.
    EXPECT_GT(odds.overGrid.Value(), odds.throwsDistribution.front().probability.Value());
}

TEST(MatchOdds, RefusesPilesItCannotCountExactly)
{
    EXPECT_THROW((void)AnalyseMatch({.pileChips = 0}), std::invalid_argument);
    EXPECT_THROW((void)AnalyseMatch({.pileChips = kLongestAnalysedPile + 1}), std::invalid_argument);
    EXPECT_THROW((void)AnalyseMatch({.gridSlots = -1}), std::invalid_argument);
}

TEST(Fraction, ReducesToLowestTerms)
{
    EXPECT_EQ((Fraction{6, 27}).Reduced(), (Fraction{2, 9}));
    EXPECT_EQ((Fraction{0, 27}).Reduced(), (Fraction{0, 1}));
    EXPECT_EQ((Fraction{27, 27}).Reduced(), (Fraction{1, 1}));
}

} // namespace
} // namespace tarvelo::lab
