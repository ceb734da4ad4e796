// What the board and the results window show, as the changes the page
// draws: one entry per control, named as in its layout table, with the
// properties it takes.
#pragma once

#include <string>

namespace tarvelo {
struct SessionResults;
} // namespace tarvelo

namespace tarvelo::windows {
struct BoardView;
} // namespace tarvelo::windows

namespace tarvelo::web {

// Every control the board's view speaks of, so that one drawing serves after
// a throw, at the end of a match and for a new one.
[[nodiscard]] std::string BoardChangesJson(const windows::BoardView& view);

[[nodiscard]] std::string ResultsChangesJson(const SessionResults& results);

} // namespace tarvelo::web
