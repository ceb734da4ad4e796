// The board as it is first shown: every control where its design sheet puts
// it, the chips in their formula positions and stacking, the hidden parts
// hidden, and the tab order.
#include "board_fixture.h"
#include "core/rules.h"
#include "tests/desktop/support/layout_check.h"
#include "desktop/widgets/chip_shape.h"
#include "ui/layout.h"
#include "desktop/widgets/picture_frame.h"
#include "desktop/widgets/twips.h"
#include "ui/board_layout.h"

#include <QColor>
#include <QLabel>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

namespace tarvelo::testing {
namespace {

using ui::ArrayElement;
using desktop::widgets::ChipShape;
using ui::Colour;
using ui::Rgb;
using ui::System;
using ui::SystemColour;

// Positions and sizes are in twips, 15 to a pixel, so a button 1935 wide is 129 pixels. Rows with
// a null caption and 0 points are controls that carry no text. Both dice boxes are 1215 square
// only while empty: once a face is shown, the fixture expects 1140 or 1170 a side instead.
const ExpectedControl kControls[] = {
    // name         left  top   width height caption                 points
    {"Command1",    120,  240,  1935, 735,  "Lançar dados",         9.75},
    {"Command3",    120,  1200, 1935, 735,  "Começar de novo",      9.75},
    {"Command2",    120,  2160, 1935, 735,  "Acabar Jogo",          9.75},
    {"Command4",    120,  3120, 1935, 735,  "Instruções",           9.75},
    {"Label3",      2640, 240,  1455, 495,  "Dado 1",               9.75},
    {"Label4",      5160, 240,  1455, 495,  "Dado 2",               9.75},
    {"Picture1",    2760, 840,  1215, 1215, nullptr,                0},
    {"Picture2",    5280, 840,  1215, 1215, nullptr,                0},
    {"Label5",      3000, 1080, 855,  735,  "",                     14.25},
    {"Label6",      5280, 1080, 855,  735,  "",                     14.25},
    {"Label11",     4080, 1920, 1095, 375,  "Diferença",            9.75},
    {"Text4",       4200, 2400, 855,  735,  "",                     14.25},
    {"Label7",      120,  3960, 1215, 615,  "Nome",                 9.75},
    {"Label1",      1800, 3960, 1935, 615,  "",                     9.75},
    {"Label2",      4200, 3960, 1935, 615,  "",                     9.75},
    {"Label8",      120,  4920, 1215, 615,  "Fichas ganhas",        9.75},
    {"Text1",       1800, 4920, 1935, 615,  "",                     14.25},
    {"Text2",       4200, 4920, 1935, 615,  "",                     14.25},
    {"Label9",      120,  7920, 1215, 615,  "N.º total de jogadas", 9.75},
    {"Text3",       1800, 7920, 1935, 615,  "",                     14.25},
    {"Label10",     9240, 4080, 735,  615,  "30",                   18},
    {"Shape1(0)",   9360, 6000, 495,  495,  nullptr,                0},
    {"ImgDados(0)", 9120, 0,    1140, 1140, nullptr,                0},
    {"ImgDados(1)", 9120, 240,  1170, 1140, nullptr,                0},
    {"ImgDados(2)", 9120, 600,  1170, 1170, nullptr,                0},
    {"ImgDados(3)", 9120, 960,  1170, 1170, nullptr,                0},
    {"ImgDados(4)", 9120, 1320, 1170, 1170, nullptr,                0},
    {"ImgDados(5)", 9120, 1680, 1170, 1170, nullptr,                0},
};

constexpr ui::Colour kTeal = ui::Rgb(0x00C0C0);
constexpr ui::Colour kBlack = ui::Rgb(0x000000);
// Fills the last column for the two dice boxes, the only rows without black there.
constexpr ui::Colour kNone{};

const ExpectedColours kColours[] = {
    {"Label1", kTeal, kBlack},
    {"Label2", kTeal, kBlack},
    {"Label3", kTeal, kBlack},
    {"Label4", kTeal, kBlack},
    {"Label7", kTeal, kBlack},
    {"Label8", kTeal, kBlack},
    {"Label9", kTeal, kBlack},
    {"Label11", kTeal, kBlack},
    {"Label5", ui::System(ui::SystemColour::HighlightText), kBlack},
    {"Label6", ui::System(ui::SystemColour::HighlightText), kBlack},
    {"Label10", ui::System(ui::SystemColour::ActiveCaptionText), kBlack},
    {"Picture1", ui::System(ui::SystemColour::HighlightText), kNone},
    {"Picture2", ui::System(ui::SystemColour::HighlightText), kNone},
    {"Text1", ui::Rgb(0xFFFFFF), kBlack},
    {"Text2", ui::Rgb(0xFFFFFF), kBlack},
    {"Text3", ui::Rgb(0xFFFFFF), kBlack},
    {"Text4", ui::Rgb(0xFFFFFF), kBlack},
};

constexpr std::uint32_t kFrameTeal = 0x008080;

const ExpectedLine kLines[] = {
    {"Line1", 0, 4680, 7080, 4680, kFrameTeal},
    {"Line2", 7080, 3960, 7080, 6600, kFrameTeal},
    {"Line3", 10080, 6600, 7080, 6600, kFrameTeal},
    {"Line4", 10080, 3960, 10080, 6600, kFrameTeal},
    {"Line5", 7080, 3960, 10080, 3960, kFrameTeal},
    {"Line6", 6240, 7800, 1680, 7800, kFrameTeal},
    {"Line7", 1680, 5640, 1680, 7800, kFrameTeal},
    {"Line8", 6240, 5640, 1680, 5640, kFrameTeal},
    {"Line9", 6240, 5640, 6240, 7800, kFrameTeal},
    {"Line10", 3960, 4680, 3960, 7800, kFrameTeal},
    {"Line11", 8520, 6600, 8520, 8760, kFrameTeal},
};

// Describes a run of equal chips laid out by formula. Both first and last belong to the run, and
// visible is what a fresh board should show.
struct ChipArray {
    const char* name;
    int first;
    int last;
    int perRow;
    int left; // of the array's first element
    int top;
    bool visible;
};

// The pile starts at 1 because its element 0, the reserve, stands apart from the rows and is red;
// it has its own row in kControls and its own check at the end of the chip test. Each grid has 28
// slots, four rows of seven.
const ChipArray kChipArrays[] = {
    {"Shape1", 1, 30, 6, 7200, 4080, true},
    {"Shape2", 0, 27, 7, 1800, 5760, false},
    {"Shape3", 0, 27, 7, 4200, 5760, false},
};

using BoardLayoutTest = BoardTest;

// Compares the window and its controls with the tables above, on a board that has not been played.
// The client area leaves out the title bar and frame, so its numbers do not depend on how the
// desktop decorates windows.
TEST_F(BoardLayoutTest, ControlsStandWhereTheSheetPutsThem)
{
    ExpectClientArea(window, "Tarvelo", 10245, 8805);
    ExpectBorder(window, ui::BorderStyle::FixedSingle);
    EXPECT_EQ(window.objectName(), "Form2");
    EXPECT_EQ(window.palette().color(window.backgroundRole()), QColor(0x00, 0x00, 0x40));
    ExpectControls(window, kControls);
    ExpectColours(window, kColours);
    ExpectLines(window, kLines);
    // The four text boxes and the two dice boxes are the ones expected to have a sunken border.
    const char* const framed[] = {"Text1", "Text2", "Text3", "Text4", "Picture1", "Picture2"};
    ExpectSunkenBorders(window, framed);
}

// Chips are 495 twips wide but only 240 apart, so each covers about half of its left neighbour.
// That makes the stacking order part of the picture, and it is checked along with the positions.
TEST_F(BoardLayoutTest, ChipsStandInTheirRowsEachInFrontOfItsLeftNeighbour)
{
    for (const ChipArray& array : kChipArrays) {
        // Starts empty for each array, so the first chip of a grid is not compared with the last
        // chip of the array before it.
        const QWidget* previous = nullptr;
        for (int k = array.first; k <= array.last; ++k) {
            const std::string name = ui::ArrayElement(array.name, k);
            const auto& chip = Get<ChipShape>(name);
            // The place counts from 0 whatever the first index is. For Shape1(8) it is 7, which
            // with six to a row is column 1 of row 1, so the chip stands at 7200 + 240 = 7440 and
            // 4080 + 480 = 4560.
            const int place = k - array.first;
            const int left = array.left + 240 * (place % array.perRow);
            const int top = array.top + 480 * (place / array.perRow);
            EXPECT_EQ(chip.geometry(), desktop::widgets::TwipsToPixelRect(left, top, 495, 495)) << name;
            EXPECT_EQ(chip.isVisibleTo(&window), array.visible) << name;
            // Hidden grid chips are checked for blue as well; the fixture's own comparison looks
            // only at the colour of filled slots.
            EXPECT_EQ(chip.fillColour(), QColor(0x00, 0x00, 0xFF)) << name;
            // Widgets later among their siblings are painted in front.
            if (previous) {
                EXPECT_GT(window.children().indexOf(&chip), window.children().indexOf(previous))
                    << name << " lies behind the chip before it";
            }
            previous = &chip;
        }
    }
    const auto& reserve = Chip(ui::board::kPile, kReservePosition);
    EXPECT_TRUE(reserve.isVisibleTo(&window));
    EXPECT_EQ(reserve.fillColour(), QColor(0xFF, 0x00, 0x00));
}

// With no throw made, the session has no dice, no difference and zero counts, so this covers the
// branches of the shared check that expect empty boxes and missing pictures.
TEST_F(BoardLayoutTest, FreshBoardShowsAFullPileAndNothingElse)
{
    ExpectBoardShowsSession("fresh board");
    SaveShot("board-fresh");
}

TEST_F(BoardLayoutTest, FaceStoreHoldsTheSixFacesOutOfSight)
{
    for (int i = 0; i < 6; ++i) {
        const std::string name = ArrayElement(ui::board::kFaceStore, i);
        const auto& stored = Get<desktop::widgets::PictureFrame>(name);
        EXPECT_FALSE(stored.isVisibleTo(&window)) << name;
        // The element at index i holds face i + 1, and the throw display copies from here, so a
        // picture out of order would show the wrong face for a roll.
        EXPECT_EQ(stored.picture().size(), FacePixels(i + 1)) << name;
    }
    EXPECT_FALSE(Get<QLabel>(ui::board::kDie1Face).isVisibleTo(&window));
    EXPECT_FALSE(Get<QLabel>(ui::board::kDie2Face).isVisibleTo(&window));
    // Were a face label ever shown, its dice box would still cover it.
    const auto stackedAt = [this](const char* name) {
        // A widget's index among the window's children stands for its depth: of two siblings, the
        // one with the lower index is painted first and lies behind.
        return window.children().indexOf(&Get<QWidget>(name));
    };
    EXPECT_LT(stackedAt(ui::board::kDie1Face), stackedAt(ui::board::kDie1Box));
    EXPECT_LT(stackedAt(ui::board::kDie2Face), stackedAt(ui::board::kDie2Box));
}

// Command3 is missing from the round because it is disabled while a match is being played. After a
// match it takes its place between Text3 and Text4 and Command1 drops out, as the whole-match test
// checks. Text1 stands at both ends because TabRound records the control it started from again on
// the way back.
TEST_F(BoardLayoutTest, FocusStartsOnTheFirstCountAndTabSkipsTheLabels)
{
    const QStringList round = {"Text1", "Text2", "Command1", "Command2", "Text3",
                               "Text4", "Picture1", "Picture2", "Command4", "Text1"};
    EXPECT_EQ(TabRound(), round);
}

} // namespace
} // namespace tarvelo::testing
