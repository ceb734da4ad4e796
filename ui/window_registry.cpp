/*
 * Keeps one constant table of windows, each row tying a key and a designer name to a layout
 * function and a list of reachable controls. Windows hands out the whole table and WindowNamed
 * searches it by designer name. The tables are built at compile time and last for the whole run,
 * so the spans and pointers given out stay valid.
 */
#include "ui/window_registry.h"

#include "ui/board_layout.h"
#include "ui/instructions_layout.h"
#include "ui/results_layout.h"
#include "ui/title_layout.h"

#include <algorithm>

namespace tarvelo::ui {
namespace {

constexpr NamedControl kTitleControls[] = {
    {"startButton", title::kStartButton},
    {"quitButton", title::kQuitButton},
    {"picture", title::kPicture},
};

constexpr NamedControl kBoardControls[] = {
    {"throwButton", board::kThrowButton},
    {"endButton", board::kEndButton},
    {"newMatchButton", board::kNewMatchButton},
    {"instructionsButton", board::kInstructionsButton},
    {"die1Box", board::kDie1Box},
    {"die2Box", board::kDie2Box},
    {"die1Face", board::kDie1Face},
    {"die2Face", board::kDie2Face},
    {"difference", board::kDifference},
    {"player1Name", board::kPlayer1Name},
    {"player2Name", board::kPlayer2Name},
    {"player1Chips", board::kPlayer1Chips},
    {"player2Chips", board::kPlayer2Chips},
    {"throws", board::kThrows},
    {"chipsLeft", board::kChipsLeft},
    {"pile", board::kPile},
    {"player1Grid", board::kPlayer1Grid},
    {"player2Grid", board::kPlayer2Grid},
    {"faceStore", board::kFaceStore},
};

// Keys are unique only within a window: player1Name is also in the board's list and quitButton in
// the title's, so a key has to be looked up together with its window.
constexpr NamedControl kResultsControls[] = {
    {"player1Name", results::kPlayer1Name},
    {"player2Name", results::kPlayer2Name},
    {"player1Wins", results::kPlayer1Wins},
    {"player1Frequency", results::kPlayer1Frequency},
    {"player2Wins", results::kPlayer2Wins},
    {"player2Frequency", results::kPlayer2Frequency},
    {"matchesPlayed", results::kMatchesPlayed},
    {"quitButton", results::kQuitButton},
};

// The layouts are named here without being called. The empty list for the instructions means that
// no control of that window is registered.
constexpr WindowEntry kWindows[] = {
    {"title", title::kWindow, TitleLayout, false, kTitleControls},
    {"board", board::kWindow, BoardLayout, false, kBoardControls},
    {"results", results::kWindow, ResultsLayout, false, kResultsControls},
    {"instructions", instructions::kWindow, InstructionsLayout, true, {}},
};

} // namespace

std::span<const WindowEntry> Windows()
{
    return kWindows;
}

const WindowEntry* WindowNamed(std::string_view name)
{
    const auto* found = std::find_if(std::begin(kWindows), std::end(kWindows),
                                     [name](const WindowEntry& entry) { return name == entry.name; });
    // The search's end pointer lies past the last row and must not be read, so a miss becomes
    // null.
    return found == std::end(kWindows) ? nullptr : found;
}

} // namespace tarvelo::ui
