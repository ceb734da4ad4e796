// The windows' layout tables as the page reads them: one JSON object per
// window with its caption, client size and every control's row.
#pragma once

#include "ui/layout.h"

#include <string>

namespace tarvelo::web {

// The program's four windows, keyed by window name: title, board, results
// and the instructions, the one window the players close themselves, with
// its title bar's button. Lengths stay in twips; a colour is "#RRGGBB", the
// name of a system colour role ("ButtonFace", "HighlightText"...) or "" for
// the control's default.
[[nodiscard]] std::string AllLayoutsJson();

// What the page calls a colour and a picture.
[[nodiscard]] std::string ColourName(const ui::Colour& colour);
[[nodiscard]] std::string PictureName(ui::PictureRef picture);

} // namespace tarvelo::web
