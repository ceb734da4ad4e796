// Which control a window gives the focus to when it is first shown: the
// same answer for the desktop and the page, from the table alone.
#include "ui/board_layout.h"
#include "ui/instructions_layout.h"
#include "ui/layout.h"
#include "ui/results_layout.h"
#include "ui/title_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tarvelo::ui {
namespace {

// Wraps the controls in a window with nothing else of interest, so the answer can depend only on
// their rows.
WindowSpec Sheet(std::vector<ControlSpec> controls)
{
    return {.name = "test", .caption = "test", .controls = std::move(controls)};
}

// One table of controls and the name of the control that should get the focus. The text in what is
// printed when the row fails, so it states the rule the row checks.
struct FocusCase {
    const char* what;
    std::vector<ControlSpec> controls;
    std::string expected;
};

class FirstFocusCases : public testing::TestWithParam<FocusCase> {};

TEST_P(FirstFocusCases, PicksTheLowestTabIndexTheKeyboardCanReach)
{
    EXPECT_EQ(FirstFocus(Sheet(GetParam().controls)), GetParam().expected) << GetParam().what;
}

// Each row puts a tempting wrong answer beside the right one. In the first, the control with index
// 1 stands between those with 3 and 2, so neither the first nor the last row may win. In the
// second, indexes 0 and 1 are lower but cannot be reached, so index 2 wins.
INSTANTIATE_TEST_SUITE_P(
    Tables, FirstFocusCases,
    testing::Values(
        FocusCase{"the lowest index, wherever its row stands",
                  {Button("late", 0, 0, 1, 1).Tab(3), TextBox("first", 0, 0, 1, 1).Tab(1),
                   PictureBox("box", 0, 0, 1, 1).Tab(2)},
                  "first"},
        FocusCase{"hidden and greyed-out controls are passed over",
                  {Button("hidden", 0, 0, 1, 1).Tab(0).Hidden(), Button("greyed", 0, 0, 1, 1).Tab(1).Disabled(),
                   Button("shown", 0, 0, 1, 1).Tab(2)},
                  "shown"},
        FocusCase{"labels, images and chips take no focus, whatever their index",
                  {Label("label", 0, 0, 1, 1).Tab(0), Image("image", 0, 0, 1, 1).Tab(1),
                   Shape("chip", 0, 0, 1, 1).Tab(2), PictureBox("box", 0, 0, 1, 1).Tab(3)},
                  "box"},
        FocusCase{"on a tie, the earlier row", {Button("a", 0, 0, 1, 1).Tab(4), Button("b", 0, 0, 1, 1).Tab(4)}, "a"},
        FocusCase{"a control without a tab index is left out",
                  {Button("none", 0, 0, 1, 1), TextBox("text", 0, 0, 1, 1).Tab(9)},
                  "text"},
        FocusCase{"nothing to focus", {Label("label", 0, 0, 1, 1).Tab(0), Button("none", 0, 0, 1, 1)}, ""}));

// Holds the real tables to the named controls, so a changed tab index, or a first control hidden
// or disabled, shows up here.
TEST(FirstFocus, OfTheProgramsWindows)
{
    EXPECT_EQ(FirstFocus(TitleLayout()), title::kStartButton);
    EXPECT_EQ(FirstFocus(BoardLayout()), board::kPlayer1Chips);
    EXPECT_EQ(FirstFocus(ResultsLayout()), results::kQuitButton);
    EXPECT_EQ(FirstFocus(InstructionsLayout()), "");
}

} // namespace
} // namespace tarvelo::ui
