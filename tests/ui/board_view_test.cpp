// What the board shows for a session, compared as values: a fresh board in
// full, then the fields each kind of match changes.
#include "ui/board_view.h"

#include "core/rules.h"
#include "core/session.h"
#include "core/throw_dice.h"
#include "tests/support/played_session.h"
#include "tests/support/scripted_dice.h"
#include "tests/support/scripted_throws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace tarvelo::testing {
namespace {

using ui::BoardView;
using ui::BoardViewOf;
using ui::ChipView;
using ui::DieBoxView;
using ui::EndNotice;

// Checks the board view worked out from a session as plain values, with no window opened. Most
// tests have Played start a session under two fixed names and make the listed throws, then compare
// what BoardViewOf returns, whole or field by field. The order of the throws matters, since the
// chips leave the pile from its highest position down. The button tests also pass an EndNotice,
// because the buttons depend on the messages already shown as well as on the match.
constexpr Faces kFirstGains = FacesFor(Player::First);
// These faces, 1 and 4, differ by 3 and bring the second player two chips, while 1 and 1 bring the
// first player one. The tests below count on this to empty the pile in a known number of throws.
constexpr Faces kSecondGains = FacesFor(Player::Second);

// Counts the chips marked as shown, in the pile or in a player's grid alike; auto takes either
// container. The cast gives an int, to compare with the plain numbers in the tests.
int Shown(const auto& chips)
{
    return static_cast<int>(std::ranges::count(chips, true, &ui::ChipView::shown));
}

TEST(BoardView, AFreshSessionShowsTheNamesAFullPileAndNothingElse)
{
    // Built field by field rather than from another view, so a change to a fresh board's sizes,
    // texts or button states shows up here. Fields not set keep their defaults and are compared
    // too.
    ui::BoardView expected;
    expected.player1Name = "Ana Gonçalves";
    expected.player2Name = "Rui";
    expected.chipsLeft = "30";
    expected.die1 = ui::DieBoxView{std::nullopt, 1215, 1215, "Dado 1"};
    expected.die2 = ui::DieBoxView{std::nullopt, 1215, 1215, "Dado 2"};
    expected.pile.fill(ui::ChipView{true, ChipColour::Blue});
    expected.pile[kReservePosition].colour = ChipColour::Red;
    expected.throwEnabled = true;
    expected.newMatchEnabled = false;
    expected.pileSpoken = "Monte: 30 fichas e a vermelha de reserva";
    expected.player1GridSpoken = "Fichas do 1º jogador: 0";
    expected.player2GridSpoken = "Fichas do 2º jogador: 0";

    EXPECT_EQ(ui::BoardViewOf(Played({})), expected);
}

TEST(BoardView, AThrowShowsItsDiceDifferenceCountsAndChips)
{
    // The first player takes position 30, the second 29 and 28, the first 27.
    const ui::BoardView view = ui::BoardViewOf(Played({{6, 6}, {1, 4}, {2, 1}}));

    EXPECT_EQ(view.player1Chips, "2");
    EXPECT_EQ(view.player2Chips, "2");
    EXPECT_EQ(view.throws, "3");
    EXPECT_EQ(view.difference, "1");
    EXPECT_EQ(view.die1Text, "2");
    EXPECT_EQ(view.die2Text, "1");
    EXPECT_EQ(view.chipsLeft, "26");
    EXPECT_EQ(view.die1, (ui::DieBoxView{2, 1170, 1140, "Dado 1: 2"}));
    EXPECT_EQ(view.die2, (ui::DieBoxView{1, 1140, 1140, "Dado 2: 1"}));
    // One chip, two chips and one chip have gone, so 26 of the 30 are left. With the red reserve
    // that makes 27 positions shown, 0 to 26.
    for (int k = 0; k < kPilePositions; ++k)
        EXPECT_EQ(view.pile[k].shown, k < 27) << "pile position " << k;
    EXPECT_EQ(Shown(view.player1Grid), 2);
    EXPECT_EQ(Shown(view.player2Grid), 2);
    // Two chips fill slots 0 and 1, so slot 2 is the first one hidden: the grid fills from its
    // start without gaps.
    EXPECT_TRUE(view.player1Grid[1].shown && !view.player1Grid[2].shown);
    EXPECT_EQ(view.pileSpoken, "Monte: 26 fichas e a vermelha de reserva");
    EXPECT_EQ(view.player2GridSpoken, "Fichas do 2º jogador: 2");
    EXPECT_TRUE(view.throwEnabled);
    EXPECT_FALSE(view.newMatchEnabled);
}

TEST(BoardView, ABoxTakesTheSizeOfTheFaceItHolds)
{
    // Width comes before height. Face 2 is the one whose box is not square, so swapping the two
    // values would show there.
    const std::vector<std::pair<int, std::pair<int, int>>> sizes = {
        {1, {1140, 1140}}, {2, {1170, 1140}}, {3, {1170, 1170}},
        {4, {1170, 1170}}, {5, {1170, 1170}}, {6, {1170, 1170}},
    };
    for (const auto& [face, size] : sizes) {
        // A double differs by 0, so it is a throw for the first player whatever the face, and both
        // boxes must take the same size.
        const ui::BoardView view = ui::BoardViewOf(Played({{face, face}}));
        EXPECT_EQ(std::pair(view.die1.width, view.die1.height), size) << "face " << face;
        EXPECT_EQ(std::pair(view.die2.width, view.die2.height), size) << "face " << face;
        EXPECT_EQ(view.die2.spoken, "Dado 2: " + std::to_string(face));
    }
}

TEST(BoardView, TheReserveHandedOutIsTheSecondPlayersLastChipInRed)
{
    // 19 single chips and 5 pairs take 29 of the 30. The last throw, 4 and 1, differs by 3 and
    // owes the second player two chips: the last blue one, then the red reserve. That makes 10 + 2
    // = 12 chips.
    const ui::BoardView view = ui::BoardViewOf(Played(Then(Then(Times(19, kFirstGains), Times(5, kSecondGains)), {{4, 1}})));

    EXPECT_EQ(view.chipsLeft, "0");
    EXPECT_EQ(view.player2Chips, "12");
    EXPECT_EQ(Shown(view.pile), 0);
    EXPECT_EQ(view.pile[kReservePosition].colour, ChipColour::Red) << "the reserve keeps its colour";
    EXPECT_EQ(Shown(view.player2Grid), 12);
    EXPECT_EQ(view.player2Grid[10], (ui::ChipView{true, ChipColour::Blue}));
    EXPECT_EQ(view.player2Grid[11], (ui::ChipView{true, ChipColour::Red}));
    // The spoken text drops its ending about the reserve once the red chip has been handed out.
    EXPECT_EQ(view.pileSpoken, "Monte: 0 fichas");
}

TEST(BoardView, ANewMatchAfterTheReserveShowsTheFreshBoardWithTheNames)
{
    // The match before the reset must hand out the reserve, as that is what turns a grid chip red.
    Session session = Played(Then(Then(Times(19, kFirstGains), Times(5, kSecondGains)), {{4, 1}}));
    ResetMatch(session);
    EXPECT_EQ(ui::BoardViewOf(session), ui::BoardViewOf(Played({})));
    // The colour of a hidden chip counts in the comparison, so slot 11 has to go back to blue and
    // not just disappear.
    EXPECT_EQ(ui::BoardViewOf(session).player2Grid[11], (ui::ChipView{false, ChipColour::Blue}));
}

TEST(BoardView, ChipsPastTheGridAreCountedButNotShown)
{
    // Thirty single chips empty the pile exactly, so the second player has none and the reserve
    // stays where it was.
    const ui::BoardView view = ui::BoardViewOf(Played(Times(30, kFirstGains)));
    EXPECT_EQ(view.player1Chips, "30");
    EXPECT_EQ(Shown(view.player1Grid), kGridSlots);
    EXPECT_EQ(view.player1GridSpoken, "Fichas do 1º jogador: 30") << "as its count says";
    EXPECT_EQ(view.pileSpoken, "Monte: 0 fichas e a vermelha de reserva") << "the reserve is still there";
}

struct Buttons {
    // Becomes the end of the test's name, so it must be unique among the rows and hold just
    // letters, digits and underscores.
    const char* when;
    int firstPlayerThrows; // 30 end the match
    ui::EndNotice notice;
    bool throwEnabled;
    bool newMatchEnabled;
};

class BoardButtons : public ::testing::TestWithParam<Buttons> {};

// The two inputs work together. At 29 throws one chip is left, and even WinnerShown changes
// nothing. At 30 the throw button stays enabled until EndShown, and the new match button waits for
// WinnerShown, so between the two messages both are disabled.
TEST_P(BoardButtons, FollowTheMatchAndTheMessagesThatEndIt)
{
    const Buttons& row = GetParam();
    const ui::BoardView view = ui::BoardViewOf(Played(Times(row.firstPlayerThrows, kFirstGains)), row.notice);
    EXPECT_EQ(view.throwEnabled, row.throwEnabled);
    EXPECT_EQ(view.newMatchEnabled, row.newMatchEnabled);
}

INSTANTIATE_TEST_SUITE_P(
    Phases, BoardButtons,
    ::testing::Values(Buttons{"playing", 29, ui::EndNotice::NotYet, true, false},
                      Buttons{"playing_after_a_message", 29, ui::EndNotice::WinnerShown, true, false},
                      Buttons{"over_before_the_messages", 30, ui::EndNotice::NotYet, true, false},
                      Buttons{"over_after_the_end_message", 30, ui::EndNotice::EndShown, false, false},
                      Buttons{"over_after_the_winner", 30, ui::EndNotice::WinnerShown, false, true}),
    [](const auto& info) { return std::string(info.param.when); });

TEST(BoardView, EmptyNamesStayEmpty)
{
    // Started directly, since Played gives its own names. No substitute text may stand in for an
    // empty name.
    Session session;
    StartSession(session, "", "");
    const ui::BoardView view = ui::BoardViewOf(session);
    EXPECT_TRUE(view.player1Name.empty());
    EXPECT_TRUE(view.player2Name.empty());
}

} // namespace
} // namespace tarvelo::testing
