// What the board and the results window show, as the changes the page
// draws: one entry per control, named as in its layout table, with the
// properties it takes.
#pragma once

#include "core/results.h"
#include "ui/board_view.h"

#include <string>

namespace tarvelo::web {

// The controls of the board whose part of the view differs from the view
// drawn before (all of them when drawn is null), so that one drawing serves
// after a throw, at the end of a match and for a new one.
[[nodiscard]] std::string BoardChangesJson(const ui::BoardView& view, const ui::BoardView* drawn);

[[nodiscard]] std::string ResultsChangesJson(const SessionResults& results);

} // namespace tarvelo::web
