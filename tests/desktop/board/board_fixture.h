// A board on its own session, scripted dice and scripted dialogs, shown the
// way the title window shows it, with the checks that compare what the board
// shows against what the session holds.
#pragma once

#include "core/session.h"
#include "desktop/desktop_program.h"
#include "tests/desktop/support/scripted_dialogs.h"
#include "tests/support/scripted_dice.h"
#include "desktop/widgets/window_builder.h"
#include "desktop/board_window.h"

#include <QSize>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace tarvelo::desktop {
namespace widgets {
class ChipShape;
} // namespace widgets
} // namespace tarvelo::desktop

namespace tarvelo::testing {

// A die face's picture size in pixels.
[[nodiscard]] QSize FacePixels(int face);

class BoardTest : public ::testing::Test {
protected:
    BoardTest();

    template <typename T>
    [[nodiscard]] T& Get(std::string_view name) const
    {
        return desktop::widgets::Control<T>(window, name);
    }

    // The chip at index of a control array: ui::board::kPile's, a grid's.
    [[nodiscard]] desktop::widgets::ChipShape& Chip(const char* array, int index) const;

    // A real mouse click on one of the board's buttons.
    void Click(std::string_view button);
    // Scripts the two faces and presses "Lançar dados".
    void Throw(int die1, int die2);
    // Presses "Lançar dados" count times, each throw won by the given player.
    void ThrowsFor(Player player, int count);

    // The controls the focus visits from where it is, pressing Tab until it
    // comes back (or gives up after a round longer than the board has).
    [[nodiscard]] QStringList TabRound() const;

    // Every chip, count, text, picture and button state against the session.
    void ExpectBoardShowsSession(const std::string& when) const;

    // Saves a picture of the board as name.png into the folder named by
    // TARVELO_BOARD_SHOTS, when that is set, for a person to look at.
    void SaveShot(const char* name) const;

    desktop::DesktopProgram<ScriptedDice, ScriptedDialogs> program;
    const Session& session = program.session;
    ScriptedDice& dice = program.dice;
    ScriptedDialogs& dialogs = program.dialogs;
    QWidget& window = program.windows.Board().widget();
};

} // namespace tarvelo::testing
