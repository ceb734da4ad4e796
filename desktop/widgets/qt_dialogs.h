// The program's modal dialogs on the desktop: Qt's name prompt and message
// box, in Portuguese whatever the desktop's language, over the window the
// players are using.
#pragma once

#include "ui/dialogs.h"

namespace tarvelo::desktop {

class QtDialogs final : public ui::Dialogs {
public:
    [[nodiscard]] std::string AskText(const std::string& prompt, const std::string& title) override;
    void ShowMessage(const std::string& prompt, const std::string& title) override;
};

} // namespace tarvelo::desktop
