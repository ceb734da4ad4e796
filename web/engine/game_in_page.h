// Where the page's one engine lets the lab's flow meet the game's: the
// game's tally, read as it stands, and the word that a match has ended
// (the game's flow gives it, as on the desktop), so the lab beside it
// follows each match without the page's script carrying either.
#pragma once

#include "ui/lab_view.h"

#include <optional>

namespace tarvelo::web {

// The game's tally; nothing before the game has started.
[[nodiscard]] std::optional<ui::GameTally> GameTallyInPage();

// The game's throws and matches; none before the game has started.
[[nodiscard]] ThrowsRecord GameRecordInPage();

// Called as each of the game's matches ends: the lab looks again.
void GameMatchEnded();

} // namespace tarvelo::web
