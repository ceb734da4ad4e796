// What a window's view changes on one of its controls: each property it
// sets, every other left as it is. Each front end has one applier that
// draws any list of them, so a window's view is mapped onto its controls
// once, here in ui/.
#pragma once

#include "ui/layout.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarvelo::ui {

struct ControlChange {
    explicit ControlChange(std::string control) : name(std::move(control)) {}

    // The control's designer name; a control array's own name ("Shape1")
    // for what a screen reader calls the array as a whole.
    std::string name;
    std::optional<std::string> text; // UTF-8: a label's caption, a text box's text
    std::optional<bool> visible;
    std::optional<bool> enabled;
    std::optional<Colour> back; // a chip's fill
    // A picture box's picture, None to empty it, then its size in twips.
    std::optional<PictureRef> picture;
    std::optional<int> width;
    std::optional<int> height;
    std::optional<std::string> accessibleName;

    friend bool operator==(const ControlChange&, const ControlChange&) = default;
};

using ControlChanges = std::vector<ControlChange>;

} // namespace tarvelo::ui
