// The results window's design sheet: the headings, the two players' rows,
// the number of matches and the button that ends the program.
#pragma once

#include "ui/layout.h"

namespace tarvelo::ui {

[[nodiscard]] WindowSpec ResultsLayout();

// The controls that code reaches, named once for the table, the front ends
// and the tests, as the board's are (board_layout.h).
namespace results {
inline constexpr const char* kWindow = "Form3";
inline constexpr const char* kWinsHeading = "Label3";
inline constexpr const char* kPlayer1Name = "Label1";
inline constexpr const char* kPlayer2Name = "Label2";
inline constexpr const char* kPlayer1Wins = "Text1";
inline constexpr const char* kPlayer1Frequency = "Text2";
inline constexpr const char* kPlayer2Wins = "Text3";
inline constexpr const char* kPlayer2Frequency = "Text4";
inline constexpr const char* kMatchesPlayed = "Text5";
inline constexpr const char* kQuitButton = "Command1";
} // namespace results

} // namespace tarvelo::ui
