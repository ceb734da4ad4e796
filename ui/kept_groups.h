// The class's groups kept between runs, so a lesson's table survives a
// reload or a restart: only the groups (a name, matches, wins), as one text
// each front end keeps where it keeps such things (the page's local
// storage, the desktop's settings). Nothing else of the lab is kept.
#pragma once

#include "lab/class_groups.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarvelo::ui {

// Where a front end keeps the text.
class GroupsKeeping {
public:
    virtual ~GroupsKeeping() = default;
    // Empty when nothing is kept yet.
    [[nodiscard]] virtual std::string Kept() const = 0;
    virtual void Keep(const std::string& text) = 0;
};

// One line for each group: its matches, its wins and its name, apart by a
// space. A name's line breaks are kept as spaces.
[[nodiscard]] std::string GroupsText(const std::vector<lab::GroupTally>& groups);

// The groups a kept text holds; a line that is no group (a count that is
// none, more wins than matches, a text from some other program) is left
// out, so a damaged text never stops the lab.
[[nodiscard]] std::vector<lab::GroupTally> GroupsOfText(std::string_view text);

} // namespace tarvelo::ui
