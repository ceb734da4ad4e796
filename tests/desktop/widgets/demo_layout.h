// A small window with one control of every kind, laid out the way the
// program's windows are: the fixture of the platform tests.
#pragma once

#include "ui/layout.h"

namespace tarvelo::testing {

inline constexpr std::uint32_t kTeal = 0x00C0C0;
inline constexpr std::uint32_t kFrameTeal = 0x008080;
inline constexpr std::uint32_t kBlue = 0x0000FF;
inline constexpr std::uint32_t kRed = 0xFF0000;

[[nodiscard]] ui::WindowSpec DemoLayout();

// The controls the tests reach one by one, named once for the table and
// them, as the program's layouts name theirs. The checks of the built window
// against the table keep the table's rows as literals.
namespace demo {
inline constexpr const char* kButton = "Command1";
inline constexpr const char* kDisabledButton = "Command2";
inline constexpr const char* kLeftLabel = "Label2";
inline constexpr const char* kWrappingLabel = "Label4";
inline constexpr const char* kTextBox = "Text1";
inline constexpr const char* kPictureBox = "Picture1";
inline constexpr const char* kTitleBox = "Picture2"; // shows the title picture
inline constexpr const char* kFaceStore = "ImgDados";
inline constexpr const char* kChipRow = "Shape1";    // the first red, the last hidden
inline constexpr const char* kLoneChip = "Shape2";   // one hidden chip
inline constexpr const char* kBackwardLine = "Line3"; // drawn right to left
} // namespace demo

} // namespace tarvelo::testing
