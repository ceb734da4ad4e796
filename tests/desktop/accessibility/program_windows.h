// The program's windows on one session with scripted dice and dialogs, each
// opened the way a player reaches it, for the tests of what a screen reader
// finds and of how the windows look on a scaled screen.
#pragma once

#include "desktop/desktop_program.h"
#include "tests/desktop/support/scripted_dialogs.h"
#include "tests/support/scripted_dice.h"

#include <string>
#include <vector>

class QObject;
class QWidget;

namespace tarvelo::testing {

enum class Window { Title, Board, Results, Instructions };

struct ProgramWindows : desktop::DesktopProgram<ScriptedDice, ScriptedDialogs> {
    // Shows the window, created when first asked for, and waits until it is
    // on screen.
    QWidget& Open(Window which);

    // On the board: scripts the two faces and presses "Lançar dados".
    void Throw(int die1, int die2);
    // A real mouse click on one of the board's buttons.
    void Click(const char* button);
    // The board's control or chip group of that name.
    [[nodiscard]] QObject& OnBoard(const char* name);
};

// The names of the board's frame lines, as its table gives them.
[[nodiscard]] std::vector<std::string> BoardLines();

} // namespace tarvelo::testing
