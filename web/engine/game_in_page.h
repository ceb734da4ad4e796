// Where the page's one engine lets the lab's flow meet the game's: the
// game's tally, read as it stands, and the word that the game has moved on,
// so the lab beside it follows each match without the page's script
// carrying either.
#pragma once

#include "ui/lab_view.h"

#include <optional>

namespace tarvelo::web {

// The game's tally; nothing before the game has started.
[[nodiscard]] std::optional<ui::GameTally> GameTallyInPage();

// Called once each of the game's requests is over: the lab looks again.
void GameMovedOn();

} // namespace tarvelo::web
