// The program's modal dialogs, behind one small interface: each front end
// shows its own, tests answer them from a script without an event loop. A
// dialog answers once it is closed: within the call (a desktop's modal
// dialog) or later (the page's, from its script); the flow waits either way.
#pragma once

#include "ui/step.h"

#include <string>

namespace tarvelo::ui {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Name prompt with OK and Cancel, answered with the text typed (UTF-8),
    // or empty on Cancel.
    virtual void AskText(const std::string& prompt, const std::string& title, Answer<std::string> typed) = 0;
    // Message with a single OK, answered once it is dismissed.
    virtual void ShowMessage(const std::string& prompt, const std::string& title, Answer<> dismissed) = 0;
};

} // namespace tarvelo::ui
