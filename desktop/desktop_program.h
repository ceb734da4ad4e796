// The whole desktop program: one session, the dice and dialogs it is played
// with, the game's flow and the desktop windows, and the lab's window when
// it is asked for beside the game. The program plays it with random dice
// and Qt's dialogs; the tests and the figures with their own.
#pragma once

#include "core/session.h"
#include "desktop/desktop_lab.h"
#include "desktop/lab_placement.h"
#include "desktop/qt_windows.h"
#include "ui/board_view.h"
#include "ui/game_flow.h"
#include "ui/lab_view.h"

#include <optional>
#include <string>
#include <utility>

namespace tarvelo::desktop {

template <typename Dice, typename Dialogs>
struct DesktopProgram {
    template <typename... DiceArguments>
    explicit DesktopProgram(DiceArguments&&... arguments)
        : dice(std::forward<DiceArguments>(arguments)...)
    {
    }

    // Shows the title window, as the program does at start.
    void Start() { flow.ShowTitleOn(windows); }

    // The lab's window, its flow reading this program's session: it offers
    // the game's tally as the class's, and reads it again as each match
    // ends. Beside the game's windows where the screen has room, and shown
    // before the title window so that the game's window is the one in
    // front, where the players begin. "Sair" closes every window, this one
    // too. The class's groups are kept where `keeping` keeps them, if given.
    void OpenLab(std::string decimalSeparator, ui::GroupsKeeping* keeping = nullptr)
    {
        lab.emplace(
            std::move(decimalSeparator), [this] { return ui::GameTallyOf(session); }, keeping,
            [this] { return session.record; });
        flow.WhenAMatchEnds([this] { lab->flow.OnLookAgain(); });
        PlaceLab(lab->window, true);
        lab->window.show();
    }

    // The board of a session started with these names, shown as the title
    // window leaves it once both names are in, without the prompts: where
    // the tests and the figures begin.
    void OpenBoard(std::string name1, std::string name2)
    {
        Start();
        StartSession(session, std::move(name1), std::move(name2));
        windows.HideTitle();
        windows.ShowBoard(ui::BoardViewOf(session));
    }

    Session session;
    Dice dice;
    Dialogs dialogs;
    ui::GameFlow flow{session, dice, dialogs};
    QtWindows windows{flow};
    // Declared after the session, so it goes before the session it reads.
    std::optional<DesktopLab> lab;
};

} // namespace tarvelo::desktop
