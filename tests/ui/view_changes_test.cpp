// What a view changes on the board's controls: everything on a first
// drawing, then only what a throw or a new match changed, each under a name
// of the board's layout table.
#include "ui/view_changes.h"

#include "core/rules.h"
#include "tests/support/played_session.h"
#include "tests/support/scripted_throws.h"
#include "ui/board_layout.h"
#include "ui/board_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace tarvelo::testing {
namespace {

using ui::ControlChange;
using ui::ControlChanges;

// The board of a session after these throws.
ui::BoardView BoardAfter(const std::vector<Faces>& throws)
{
    // An empty list of throws gives the board of a fresh match, which the tests below also use as
    // the board of a new match.
    return ui::BoardViewOf(Played(throws));
}

std::set<std::string> Names(const ControlChanges& changes)
{
    // A set folds repeats together, so a result smaller than the list of changes means that some
    // control was set more than once.
    std::set<std::string> names;
    for (const ControlChange& change : changes)
        names.insert(change.name);
    return names;
}

// The changes to the elements of one control array.
std::vector<ControlChange> OfArray(const ControlChanges& changes, const char* array)
{
    std::vector<ControlChange> elements;
    // The second condition drops the change to the group itself: for "Shape1" it keeps "Shape1(3)"
    // but not plain "Shape1". The result therefore counts chips alone.
    std::ranges::copy_if(changes, std::back_inserter(elements),
                         [array](const ControlChange& change) { return ui::ArrayOf(change.name) == array && change.name != array; });
    return elements;
}

TEST(BoardChanges, AFirstDrawingSetsEveryControlOnceUnderItsLayoutName)
{
    // A null previous view asks for a full drawing instead of a comparison.
    const ControlChanges changes = ui::BoardChanges(BoardAfter({}), nullptr);

    // Nine texts, every chip, both dice, two buttons and three chip groups.
    EXPECT_EQ(changes.size(), 9U + kPilePositions + 2U * kGridSlots + 2U + 2U + 3U);
    // The total above could still come out right with one control missing and another set twice;
    // comparing it with the distinct names rules that out.
    EXPECT_EQ(Names(changes).size(), changes.size()) << "a control set twice";
    std::set<std::string> layoutNames;
    for (const ui::ControlSpec& row : ui::BoardLayout().controls) {
        layoutNames.insert(row.name);
        // The chip groups are changed under their bare array name, such as "Shape1", while the
        // table has rows only for elements such as "Shape1(3)". Both forms count as layout names.
        layoutNames.insert(ui::ArrayOf(row.name));
    }
    for (const ControlChange& change : changes)
        EXPECT_TRUE(layoutNames.contains(change.name)) << change.name;
}

// The second player's second throw, with other faces than the first: the
// first player's side and the buttons stay as they were.
TEST(BoardChanges, AThrowChangesOnlyWhatItMoved)
{
    const std::vector<Faces> first{FacesFor(Player::Second, 0)};
    const ui::BoardView before = BoardAfter(first);
    const ui::BoardView after = BoardAfter(Then(first, {FacesFor(Player::Second, 1)}));

    // The new view comes first and the old one second, by pointer.
    const ControlChanges changes = ui::BoardChanges(after, &before);

    namespace board = ui::board;
    const std::set<std::string> names = Names(changes);
    for (const char* unchanged : {board::kPlayer1Name, board::kPlayer2Name, board::kPlayer1Chips,
                                  board::kThrowButton, board::kNewMatchButton, board::kPlayer1Grid}) {
        EXPECT_FALSE(names.contains(unchanged)) << unchanged;
    }
    // The pile and the grid are listed by their group names too, because the spoken text of a
    // group follows its count: the pile goes from 28 chips to 26.
    for (const char* changed : {board::kPlayer2Chips, board::kThrows, board::kChipsLeft, board::kDie1Box,
                                board::kDie2Box, board::kPile, board::kPlayer2Grid}) {
        EXPECT_TRUE(names.contains(changed)) << changed;
    }
    // The check of kPlayer1Grid above covers only the group's own name; this one covers its chips.
    EXPECT_TRUE(OfArray(changes, board::kPlayer1Grid).empty());
    const std::vector<ControlChange> pile = OfArray(changes, board::kPile);
    const std::vector<ControlChange> grid = OfArray(changes, board::kPlayer2Grid);
    // A throw won by the second player moves two chips, so two leave the pile and two appear in
    // the grid. The counts are asserted first because the loops below would pass on empty lists.
    ASSERT_EQ(pile.size(), 2U);
    ASSERT_EQ(grid.size(), 2U);
    for (const ControlChange& chip : pile)
        EXPECT_EQ(chip.visible, false) << chip.name;
    for (const ControlChange& chip : grid) {
        EXPECT_EQ(chip.visible, true) << chip.name;
        // The red reserve is still in the pile with 26 chips left, so both new chips are blue.
        EXPECT_EQ(chip.back, ui::Rgb(ui::ChipRgb(ChipColour::Blue))) << chip.name;
    }

    const auto die1 = std::ranges::find(changes, std::string(board::kDie1Box), &ControlChange::name);
    // The iterator is read below, so a missing change has to stop the test here.
    ASSERT_NE(die1, changes.end());
    EXPECT_EQ(die1->picture, ui::PictureRef::Face6);
    EXPECT_EQ(die1->width, after.die1.width);
    EXPECT_EQ(die1->height, after.die1.height);
    // The picture speaks only to the eye, so the face is added to the box's spoken name.
    EXPECT_EQ(die1->accessibleName, "Dado 1: 6");
    EXPECT_FALSE(die1->text.has_value());
}

TEST(BoardChanges, ANewMatchEmptiesTheDiceBoxes)
{
    const ui::BoardView thrown = BoardAfter({FacesFor(Player::First)});
    // Here the fresh board is the new view and the thrown one the old, the way a new match runs.
    const ControlChanges changes = ui::BoardChanges(BoardAfter({}), &thrown);

    for (const char* box : {ui::board::kDie1Box, ui::board::kDie2Box}) {
        const auto die = std::ranges::find(changes, std::string(box), &ControlChange::name);
        // A box left out of the changes would keep showing the last throw's face.
        ASSERT_NE(die, changes.end()) << box;
        EXPECT_EQ(die->picture, ui::PictureRef::None) << box;
    }
}

TEST(BoardDrawing, DrawsInFullFirstThenNothingForTheSameView)
{
    const ui::BoardView view = BoardAfter({FacesFor(Player::Second)});
    ui::BoardDrawing drawing;

    // The two calls depend on their order: the first has nothing drawn before it and must equal a
    // comparison with null, and the second meets the view that the first left behind.
    EXPECT_EQ(drawing.ChangesTo(view), ui::BoardChanges(view, nullptr));
    EXPECT_TRUE(drawing.ChangesTo(view).empty());
}

} // namespace
} // namespace tarvelo::testing
