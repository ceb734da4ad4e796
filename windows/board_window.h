// The board window's controller: its four buttons drive the game and mirror
// the session into the board's controls. The board keeps no game state of its
// own; everything it shows comes from the session.
#pragma once

#include <QWidget>

#include <memory>

namespace tarvelo {
struct ThrowResult;
} // namespace tarvelo

namespace tarvelo::windows {

class Forms;

class BoardWindow {
public:
    explicit BoardWindow(Forms& forms);
    ~BoardWindow();
    BoardWindow(const BoardWindow&) = delete;
    BoardWindow& operator=(const BoardWindow&) = delete;

    [[nodiscard]] QWidget& widget() const { return *window_; }

    // Shows the board, modeless, with the focus on Text1, where Tab starts
    // its round of the fields and buttons. The title window opens the board
    // this way once the names are in.
    void Show();

private:
    void Command1_Click(); // "Lançar dados"
    void Command2_Click(); // "Acabar Jogo"
    void Command3_Click(); // "Começar de novo"
    void Command4_Click(); // "Instruções"

    void AnnounceEnd(const ThrowResult& result);

    Forms& forms_;
    std::unique_ptr<QWidget> window_;
};

} // namespace tarvelo::windows
