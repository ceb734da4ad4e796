// The lab's sections of the game played beside it, set beside the exact
// odds: how many throws its completed matches lasted against the exact
// distribution, and the difference of every throw's faces against its
// exact chance (6/36, 10/36, 8/36, 6/36, 4/36, 2/36). Nothing without a
// game, and no rows before its first throw.
#pragma once

#include "ui/lab_view.h"

#include <string_view>
#include <vector>

namespace tarvelo::ui {

[[nodiscard]] std::vector<LabSection> GameRecordSections(const LabFacts& facts, std::string_view decimalSeparator);

} // namespace tarvelo::ui
