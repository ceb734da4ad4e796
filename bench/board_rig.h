// The board on a session of its own, with seeded fair dice and silent
// dialogs, shown as the title window shows it: what the throw and soak
// figures drive through the board's own buttons.
#pragma once

#include "bench/silent_dialogs.h"
#include "core/dice.h"
#include "core/session.h"
#include "windows/forms.h"

#include <string_view>

class QPushButton;
class QWidget;

namespace tarvelo::bench {

// Call before the QApplication exists: figures are taken offscreen unless
// the caller has chosen a platform.
void PreferOffscreenPlatform();

// Thousands of the same presses would repeat the same warning thousands of
// times (offscreen, a window cannot be raised): each text is shown once.
void ShowEachMessageOnce();

class BoardRig {
public:
    // The session started with two names and the board shown and exposed.
    BoardRig();

    [[nodiscard]] windows::Forms& forms() { return forms_; }
    [[nodiscard]] QWidget& window();
    [[nodiscard]] QPushButton& Button(std::string_view name);

private:
    Session session_;
    RandomDice dice_;
    SilentDialogs dialogs_;
    windows::Forms forms_;
};

} // namespace tarvelo::bench
