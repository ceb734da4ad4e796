// What the board's and the results window's views change on their controls,
// named as in their layout tables: the one mapping of each view, which every
// front end draws with its one applier.
#pragma once

#include "ui/board_view.h"
#include "ui/control_change.h"

#include <optional>

namespace tarvelo {
struct SessionResults;
} // namespace tarvelo

namespace tarvelo::ui {

// The board's controls whose part of the view differs from the view drawn
// before (all of them when drawn is null), so that one drawing serves after
// a throw, at the end of a match and for a new one. A text box is written
// only when its text in the view changes: the players may type into it, and
// a throw that gives the first player a chip leaves what was typed into the
// second player's box.
[[nodiscard]] ControlChanges BoardChanges(const BoardView& view, const BoardView* drawn);

// The board as a front end has drawn it: what each next view changes on it.
class BoardDrawing {
public:
    [[nodiscard]] ControlChanges ChangesTo(const BoardView& view);

private:
    std::optional<BoardView> drawn_; // none before the first
};

// Every text of the results window.
[[nodiscard]] ControlChanges ResultsChanges(const SessionResults& results);

} // namespace tarvelo::ui
