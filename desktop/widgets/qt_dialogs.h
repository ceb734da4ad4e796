// The program's modal dialogs on the desktop: Qt's name prompt and message
// box, in Portuguese whatever the desktop's language, over the window the
// players are using, each opened once no key is held down. Each runs its own
// event loop until it is closed, so it answers within the call.
#pragma once

#include "desktop/widgets/held_keys.h"
#include "ui/dialogs.h"

namespace tarvelo::desktop::widgets {

class QtDialogs final : public ui::Dialogs {
public:
    // The text typed, or empty on Cancel, once the prompt is closed.
    [[nodiscard]] std::string AskText(const std::string& prompt, const std::string& title);
    // Returns once the message is dismissed.
    void ShowMessage(const std::string& prompt, const std::string& title);

    void AskText(const std::string& prompt, const std::string& title, ui::Answer<std::string> typed) override;
    void ShowMessage(const std::string& prompt, const std::string& title, ui::Answer<> dismissed) override;

private:
    // Made with the program, before any window: it sees the key that opens
    // the first dialog too.
    HeldKeys heldKeys_;
};

} // namespace tarvelo::desktop::widgets
