// The lab's view as JSON for the page: every text and table as the C++
// computed it, so the page's script only draws.
#pragma once

#include "ui/lab_view.h"

#include <string>

namespace tarvelo::web {

[[nodiscard]] std::string LabViewJson(const ui::LabView& view);

} // namespace tarvelo::web
