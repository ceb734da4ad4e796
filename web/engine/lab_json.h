// The lab's view as JSON for the page: every text and table as the C++
// computed it, so the page's script only draws.
#pragma once

#include "ui/lab_view.h"
#include "ui/json_writer.h"

#include <string>

namespace tarvelo::web {

// As the next value of json.
void WriteLabView(ui::JsonWriter& json, const ui::LabView& view);

[[nodiscard]] std::string LabViewJson(const ui::LabView& view);

// {"matches", "player1Wins", "player1Name"}: what the game's engine hands
// the lab's.
[[nodiscard]] std::string GameTallyJson(const ui::GameTally& game);

} // namespace tarvelo::web
