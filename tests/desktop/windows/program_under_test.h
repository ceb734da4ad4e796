// The whole program as the tests drive it, with scripted dice and dialogs,
// and the clicks a player makes.
#pragma once

#include "desktop/desktop_program.h"
#include "tests/desktop/support/scripted_dialogs.h"
#include "tests/support/scripted_dice.h"

#include <QString>

#include <optional>
#include <string_view>

class QWidget;

namespace tarvelo::testing {

// Who gains on a scripted throw.
inline constexpr char kFirstGains = '1';
inline constexpr char kSecondGains = '2';

struct ProgramUnderTest : desktop::DesktopProgram<ScriptedDice, ScriptedDialogs> {
    // "Começar a jogar" with the two answers scripted (std::nullopt: Cancel).
    void StartSession(std::optional<QString> name1, std::optional<QString> name2);
    // One "Lançar dados" per character of gainers, each with faces that give
    // that player the throw.
    void Throw(std::string_view gainers);

    QWidget& title();
    QWidget& board();
    QWidget& results();
    QWidget& instructions();
};

// A real left click on the window's control.
void Click(const QWidget& window, const char* control);

// Runs the event loop with the click made from inside it, as a player's click
// would be, and returns the loop's exit status: kLoopNotEnded when the click
// left the loop running.
inline constexpr int kLoopNotEnded = -1;
[[nodiscard]] int ClickInEventLoop(const QWidget& window, const char* control);

// The program's top-level windows that are on screen now.
[[nodiscard]] int VisibleWindows();

} // namespace tarvelo::testing
