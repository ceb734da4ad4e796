// The program's modal dialogs on the desktop: Qt's name prompt and message
// box, in Portuguese whatever the desktop's language, over the window the
// players are using.
#pragma once

#include "windows/dialogs.h"

namespace tarvelo::windows {

class QtDialogs final : public Dialogs {
public:
    [[nodiscard]] std::string AskText(const std::string& prompt, const std::string& title) override;
    void ShowMessage(const std::string& prompt, const std::string& title) override;
};

} // namespace tarvelo::windows
