// The windows' layout tables as the page reads them: one JSON object per
// window with its caption, client size and every control's row.
#pragma once

#include "windows/layout.h"

#include <string>
#include <vector>

namespace tarvelo::web {

class JsonWriter;

// Lengths stay in twips; a colour is "#RRGGBB", the name of a system colour
// role ("ButtonFace", "HighlightText"...) or "" for the control's default.
void WriteWindow(JsonWriter& json, const windows::WindowSpec& sheet);

// All the given windows, keyed by window name.
[[nodiscard]] std::string LayoutsJson(const std::vector<windows::WindowSpec>& sheets);

// The program's four windows: title, board, results, instructions.
[[nodiscard]] std::string AllLayoutsJson();

// What the page calls a colour and a picture.
[[nodiscard]] std::string ColourName(const windows::Colour& colour);
[[nodiscard]] std::string PictureName(windows::PictureRef picture);

} // namespace tarvelo::web
