// The program's modal dialogs on the desktop: Qt's name prompt and message
// box, in Portuguese whatever the desktop's language, over the window the
// players are using, each opened once no key is held down.
#pragma once

#include "desktop/widgets/held_keys.h"
#include "ui/dialogs.h"

namespace tarvelo::desktop {

class QtDialogs final : public ui::Dialogs {
public:
    [[nodiscard]] std::string AskText(const std::string& prompt, const std::string& title) override;
    void ShowMessage(const std::string& prompt, const std::string& title) override;

private:
    // Made with the program, before any window: it sees the key that opens
    // the first dialog too.
    HeldKeys heldKeys_;
};

} // namespace tarvelo::desktop
