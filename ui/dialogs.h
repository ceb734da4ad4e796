// The program's modal dialogs, behind one small interface: each front end
// shows its own, tests answer them from a script without an event loop.
#pragma once

#include <string>

namespace tarvelo::ui {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Name prompt with OK and Cancel: the text typed (UTF-8), or empty on Cancel.
    [[nodiscard]] virtual std::string AskText(const std::string& prompt, const std::string& title) = 0;
    // Message with a single OK; returns once it is dismissed.
    virtual void ShowMessage(const std::string& prompt, const std::string& title) = 0;
};

} // namespace tarvelo::ui
