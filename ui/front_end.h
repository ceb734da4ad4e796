// Where the game's flow meets a front end: what the players ask of the
// windows, and what the flow asks the windows to show. Free of any toolkit,
// so the desktop and the page run the same flow.
#pragma once

#include "ui/step.h"

#include <string>

namespace tarvelo {
struct SessionResults;
} // namespace tarvelo

namespace tarvelo::ui {

struct BoardView;

// What the players ask for, each from one button.
class UserRequests {
public:
    virtual ~UserRequests() = default;
    virtual void OnStart() = 0;        // "Começar a jogar"
    virtual void OnQuit() = 0;         // "Sair", on the title and the results
    virtual void OnThrow() = 0;        // "Lançar dados"
    virtual void OnNewMatch() = 0;     // "Começar de novo"
    virtual void OnEndGame() = 0;      // "Acabar Jogo"
    virtual void OnInstructions() = 0; // "Instruções"
};

// Where the board's keyboard focus goes when the next step moves it.
enum class BoardFocus { Throw, NewMatch };

// The windows as the flow drives them. Each window is made when it is first
// needed; none keeps game state.
class FrontEnd {
public:
    virtual ~FrontEnd() = default;
    virtual void ShowTitle() = 0;
    virtual void HideTitle() = 0;
    // Draws the view and shows the board, with the focus on its first field.
    virtual void ShowBoard(const BoardView& view) = 0;
    // Draws the view; the front end puts it on screen when it next can.
    virtual void DrawBoard(const BoardView& view) = 0;
    // Puts what was drawn on screen, answered once it is there: a message
    // box follows, and while it is up the players must see the board it
    // speaks of.
    virtual void PaintBoard(Answer<> painted) = 0;
    virtual void FocusBoard(BoardFocus focus) = 0;
    // Has a screen reader speak the sentence now, whatever holds the focus:
    // the board shows a throw's outcome only as pictures and numbers.
    virtual void Announce(const std::string& sentence) = 0;
    virtual void HideBoard() = 0;
    virtual void ShowResults(const SessionResults& results) = 0;
    // The one instructions window, restored and in front.
    virtual void ShowInstructions() = 0;
    // Closes every window at once and ends the program.
    virtual void EndProgram() = 0;
    // The decimal separator of the user's regional settings, as they stand.
    [[nodiscard]] virtual std::string DecimalSeparator() const = 0;
};

} // namespace tarvelo::ui
