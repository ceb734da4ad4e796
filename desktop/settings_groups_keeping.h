// The class's groups kept in the desktop's settings (an INI file in the
// user's configuration folder), so the lab's table of groups outlives the
// program; nothing else of the lab or the game is kept there.
#pragma once

#include "ui/kept_groups.h"

#include <string>

namespace tarvelo::desktop {

class SettingsGroupsKeeping final : public ui::GroupsKeeping {
public:
    [[nodiscard]] std::string Kept() const override;
    void Keep(const std::string& text) override;
};

} // namespace tarvelo::desktop
