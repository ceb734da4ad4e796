// The board's layout table: buttons down the left, the dice at the top, the
// players' names, counts and chip grids, the pile in its box on the right,
// the frame lines and the hidden store of die faces.
//
// Rows are stacked in table order, a later row in front of an earlier one.
// Chips therefore come in rising order, so each chip of a row lies on its
// left-hand neighbour like coins laid down from left to right: the pile
// empties from its front chip, and a grid's newest chip lies on top. The
// frame lines come after the chips and labels, so nothing ever cuts a frame.
#include "ui/board_layout.h"

#include "core/texts.h"

#include "core/results.h"
#include "core/rules.h"

#include <string>

namespace tarvelo::ui {
namespace {

constexpr Colour kTeal = Rgb(0x00C0C0);
constexpr Colour kFrameTeal = Rgb(0x008080);
constexpr Colour kBlack = Rgb(0x000000);
constexpr Colour kHighlightText = System(SystemColour::HighlightText);
constexpr Colour kActiveCaptionText = System(SystemColour::ActiveCaptionText);

constexpr Colour kBlueChip = Rgb(ChipRgb(ChipColour::Blue));
constexpr Colour kRedChip = Rgb(ChipRgb(ChipColour::Red));

constexpr int kChipSize = 495;
constexpr int kChipStep = 240; // across a row: the discs overlap
constexpr int kRowStep = 480;  // down: rows overlap by 15

constexpr int kPileLeft = 7200;
constexpr int kPileTop = 4080;
constexpr int kPilePerRow = 6;
constexpr int kGridPerRow = 7;
constexpr int kGridTop = 5760;
constexpr int kPlayer1GridLeft = 1800;
constexpr int kPlayer2GridLeft = 4200;

// Slot k of a grid of perRow chips a row, from its top-left chip.
ControlSpec Chip(const char* array, int index, int slot, int perRow, int left, int top,
                 const std::string& group)
{
    return Shape(ArrayElement(array, index), left + kChipStep * (slot % perRow),
                 top + kRowStep * (slot / perRow), kChipSize, kChipSize)
        .Back(kBlueChip)
        .Accessible(group);
}

void AddGrid(WindowSpec& sheet, const char* array, int left, const std::string& group)
{
    for (int k = 0; k < kGridSlots; ++k)
        sheet.controls.push_back(Chip(array, k, k, kGridPerRow, left, kGridTop, group).Hidden());
}

ControlSpec StoredFace(int index, PictureRef face, int left, int top, int width, int height)
{
    return Image(ArrayElement(board::kFaceStore, index), left, top, width, height)
        .Hidden()
        .Border3d()
        .Picture(face)
        .Accessible(Filled(Text("Face {number}"), {{"number", std::to_string(index + 1)}}));
}

} // namespace

WindowSpec BoardLayout()
{
    WindowSpec sheet;
    sheet.name = board::kWindow;
    sheet.caption = "Tarvelo";
    sheet.clientWidth = 10245;
    sheet.clientHeight = 8805;
    sheet.background = Rgb(0x000040);
    sheet.border = BorderStyle::FixedSingle;

    sheet.controls = {
        Button(board::kThrowButton, 120, 240, 1935, 735).Caption(Text("Lançar dados")).Font(9.75).Tab(6),
        Button(board::kNewMatchButton, 120, 1200, 1935, 735).Caption(Text("Começar de novo")).Font(9.75).Disabled().Tab(15),
        Button(board::kEndButton, 120, 2160, 1935, 735).Caption(Text("Acabar Jogo")).Font(9.75).Tab(11),
        Button(board::kInstructionsButton, 120, 3120, 1935, 735).Caption(Text("Instruções")).Font(9.75).Tab(20),
        Label(board::kDie1Heading, 2640, 240, 1455, 495).Caption(Text("Dado 1")).Font(9.75).Back(kTeal).Fore(kBlack).Tab(4),
        Label("Label4", 5160, 240, 1455, 495).Caption(Text("Dado 2")).Font(9.75).Back(kTeal).Fore(kBlack).Tab(5),
        // Behind the dice boxes that cover them.
        Label(board::kDie1Face, 3000, 1080, 855, 735).Font(14.25).Back(kHighlightText).Fore(kBlack).Hidden().Tab(7),
        Label(board::kDie2Face, 5280, 1080, 855, 735).Font(14.25).Back(kHighlightText).Fore(kBlack).Hidden().Tab(8),
        PictureBox(board::kDie1Box, 2760, 840, 1215, 1215).Back(kHighlightText).Border3d().Tab(18).Accessible(Text(board::kDie1Spoken)),
        PictureBox(board::kDie2Box, 5280, 840, 1215, 1215).Back(kHighlightText).Border3d().Tab(19).Accessible(Text(board::kDie2Spoken)),
        Label("Label11", 4080, 1920, 1095, 375).Caption(Text("Diferença")).Font(9.75).Back(kTeal).Fore(kBlack).Tab(17),
        TextBox(board::kDifference, 4200, 2400, 855, 735).Font(14.25).Border3d().Tab(16).Accessible(Text("Diferença")),
        Label("Label7", 120, 3960, 1215, 615).Caption(Text("Nome")).Font(9.75).Back(kTeal).Fore(kBlack).Tab(9),
        Label(board::kPlayer1Name, 1800, 3960, 1935, 615).Font(9.75).Back(kTeal).Fore(kBlack).Tab(0),
        Label(board::kPlayer2Name, 4200, 3960, 1935, 615).Font(9.75).Back(kTeal).Fore(kBlack).Tab(1),
        Label("Label8", 120, 4920, 1215, 615).Caption(Text("Fichas ganhas")).Font(9.75).Back(kTeal).Fore(kBlack).Tab(10),
        TextBox(board::kPlayer1Chips, 1800, 4920, 1935, 615).Font(14.25).Border3d().Tab(2).Accessible(Text("Fichas ganhas, 1º jogador")),
        TextBox(board::kPlayer2Chips, 4200, 4920, 1935, 615).Font(14.25).Border3d().Tab(3).Accessible(Text("Fichas ganhas, 2º jogador")),
        Label("Label9", 120, 7920, 1215, 615).Caption(Text("N.º total de jogadas")).Font(9.75).Back(kTeal).Fore(kBlack).Tab(12),
        TextBox(board::kThrows, 1800, 7920, 1935, 615).Font(14.25).Border3d().Tab(13).Accessible(Text("N.º total de jogadas")),
        Label(board::kChipsLeft, 9240, 4080, 735, 615).Caption(FormatNumber(kPileChips)).Font(18).Back(kActiveCaptionText).Fore(kBlack).Tab(14),
        // The reserve, to the right of the pile's bottom row, under the counter.
        Shape(ArrayElement(board::kPile, kReservePosition), 9360, 6000, kChipSize, kChipSize).Back(kRedChip).Accessible(Text(board::kPileSpoken)),
    };

    for (int k = 1; k <= kPileChips; ++k)
        sheet.controls.push_back(Chip(board::kPile, k, k - 1, kPilePerRow, kPileLeft, kPileTop, Text(board::kPileSpoken)));
    AddGrid(sheet, board::kPlayer1Grid, kPlayer1GridLeft, Text(board::kPlayer1GridSpoken));
    AddGrid(sheet, board::kPlayer2Grid, kPlayer2GridLeft, Text(board::kPlayer2GridSpoken));

    sheet.controls.insert(sheet.controls.end(), {
        Line("Line1", 0, 4680, 7080, 4680).Fore(kFrameTeal),
        Line("Line2", 7080, 3960, 7080, 6600).Fore(kFrameTeal),
        Line("Line3", 10080, 6600, 7080, 6600).Fore(kFrameTeal),
        Line("Line4", 10080, 3960, 10080, 6600).Fore(kFrameTeal),
        Line("Line5", 7080, 3960, 10080, 3960).Fore(kFrameTeal),
        Line("Line6", 6240, 7800, 1680, 7800).Fore(kFrameTeal),
        Line("Line7", 1680, 5640, 1680, 7800).Fore(kFrameTeal),
        Line("Line8", 6240, 5640, 1680, 5640).Fore(kFrameTeal),
        Line("Line9", 6240, 5640, 6240, 7800).Fore(kFrameTeal),
        Line("Line10", 3960, 4680, 3960, 7800).Fore(kFrameTeal),
        Line("Line11", 8520, 6600, 8520, 8760).Fore(kFrameTeal),
        StoredFace(0, PictureRef::Face1, 9120, 0, 1140, 1140),
        StoredFace(1, PictureRef::Face2, 9120, 240, 1170, 1140),
        StoredFace(2, PictureRef::Face3, 9120, 600, 1170, 1170),
        StoredFace(3, PictureRef::Face4, 9120, 960, 1170, 1170),
        StoredFace(4, PictureRef::Face5, 9120, 1320, 1170, 1170),
        StoredFace(5, PictureRef::Face6, 9120, 1680, 1170, 1170),
    });
    return sheet;
}

} // namespace tarvelo::ui
