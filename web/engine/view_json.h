// What a view changes on a window's controls, as the page draws it: one
// entry per control, named as in its layout table, with the properties it
// takes.
#pragma once

#include "ui/control_change.h"

#include <string>

namespace tarvelo::web {

[[nodiscard]] std::string ChangesJson(const ui::ControlChanges& changes);

} // namespace tarvelo::web
