// The windows' layout tables as the page reads them: one JSON object per
// window with its caption, client size, first focus and every control's row.
#pragma once

#include "ui/layout.h"

#include <string>
#include <string_view>

namespace tarvelo::web {

// One window's table, by window name; empty for a name no window has. A
// window the players close themselves says so (closable), for its title
// bar's button. Lengths stay in twips, with the twips to a CSS pixel
// beside them; a line has its two end points where other controls have a
// place and a size; an element of a control array names its array. A
// colour is what CSS takes: "#RRGGBB", a system colour ("ButtonFace",
// "HighlightText"...) or "" for the control's default.
[[nodiscard]] std::string WindowLayoutJson(std::string_view window);

// All the program's windows, keyed by window name.
[[nodiscard]] std::string AllLayoutsJson();

// What the page calls a colour and a picture.
[[nodiscard]] std::string ColourName(const ui::Colour& colour);
[[nodiscard]] std::string PictureName(ui::PictureRef picture);

} // namespace tarvelo::web
