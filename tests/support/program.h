// The whole program as the tests and the figure runs drive it: one session,
// the dice and dialogs they choose, the game's flow and the desktop windows.
#pragma once

#include "core/session.h"
#include "windows/board_view.h"
#include "windows/game_flow.h"
#include "windows/qt/qt_windows.h"

#include <string>
#include <utility>

namespace tarvelo::testing {

template <typename Dice, typename Dialogs>
struct Program {
    template <typename... DiceArguments>
    explicit Program(DiceArguments&&... arguments) : dice(std::forward<DiceArguments>(arguments)...)
    {
    }

    // Shows the title window, as the program does at start.
    void Start() { flow.Start(windows); }

    // The board of a session started with these names, shown as the title
    // window leaves it once both names are in, without the prompts.
    void OpenBoard(std::string name1, std::string name2)
    {
        Start();
        StartSession(session, std::move(name1), std::move(name2));
        windows.HideTitle();
        windows.ShowBoard(windows::BoardViewOf(session));
    }

    Session session;
    Dice dice;
    Dialogs dialogs;
    windows::GameFlow flow{session, dice, dialogs};
    windows::QtWindows windows{flow};
};

} // namespace tarvelo::testing
