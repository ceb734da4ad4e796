// The board window's design: its layout table, the designer names of the
// controls the game changes, and the colours of its chips.
#pragma once

#include "core/session.h"
#include "core/texts.h"
#include "ui/layout.h"

#include <cstdint>
#include <string_view>

namespace tarvelo::ui {

// The board as it is first created: full pile with the red reserve, empty
// grids and fields, "Começar de novo" greyed out.
[[nodiscard]] WindowSpec BoardLayout();

// #RRGGBB of a chip. The table paints the starting chips with it and the
// front ends recolour grid chips with it.
[[nodiscard]] constexpr std::uint32_t ChipRgb(ChipColour colour)
{
    return colour == ChipColour::Red ? 0xFF0000 : 0x0000FF;
}

// The controls that code reaches, each named once: its table row is made
// with the constant and every piece of C++ that reaches the control names it
// through the constant, so a misspelt constant does not compile and a row
// and its constant share the one string. A name is looked up at run time
// all the same: each Qt window finds all of its controls once, as it is
// built, and stops the program at a name its table lacks. Controls no code
// reaches keep their designer names in the rows alone.
namespace board {
inline constexpr const char* kWindow = "Form2";
inline constexpr const char* kThrowButton = "Command1";
inline constexpr const char* kEndButton = "Command2";
inline constexpr const char* kNewMatchButton = "Command3";
inline constexpr const char* kInstructionsButton = "Command4";
inline constexpr const char* kDie1Heading = "Label3";
inline constexpr const char* kDie1Box = "Picture1";
inline constexpr const char* kDie2Box = "Picture2";
inline constexpr const char* kDie1Face = "Label5"; // the face as text, never shown
inline constexpr const char* kDie2Face = "Label6";
inline constexpr const char* kDifference = "Text4";
inline constexpr const char* kPlayer1Name = "Label1";
inline constexpr const char* kPlayer2Name = "Label2";
inline constexpr const char* kPlayer1Chips = "Text1";
inline constexpr const char* kPlayer2Chips = "Text2";
inline constexpr const char* kThrows = "Text3";
inline constexpr const char* kChipsLeft = "Label10";
// Control arrays: elements are named "Shape1(3)".
inline constexpr const char* kPile = "Shape1";
inline constexpr const char* kPlayer1Grid = "Shape2";
inline constexpr const char* kPlayer2Grid = "Shape3";
inline constexpr const char* kFaceStore = "ImgDados";

// What screen readers call the pictures, which show their content to the eye
// only; what they show follows the name: "Dado 1: 4",
// "Monte: 26 fichas e a vermelha de reserva".
inline constexpr std::string_view kDie1Spoken = TextId("Dado 1");
inline constexpr std::string_view kDie2Spoken = TextId("Dado 2");
inline constexpr std::string_view kPileSpoken = TextId("Monte");
inline constexpr std::string_view kPlayer1GridSpoken = TextId("Fichas do 1º jogador");
inline constexpr std::string_view kPlayer2GridSpoken = TextId("Fichas do 2º jogador");
} // namespace board

} // namespace tarvelo::ui
