// The page as the game's flow sees it: its windows and its dialogs. Every
// call goes straight to the page's script, which only draws. A dialog or a
// paint is answered later, by the page calling back into the engine, and
// that answer continues the step of the flow that waits on it.
#pragma once

#include "ui/dialogs.h"
#include "ui/front_end.h"
#include "ui/view_changes.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarvelo::web {

class WebFrontEnd final : public ui::FrontEnd, public ui::Dialogs {
public:
    void ShowTitle() override;
    void HideTitle() override;
    void ShowBoard(const ui::BoardView& view) override;
    void DrawBoard(const ui::BoardView& view) override;
    void PaintBoard(ui::Answer<> painted) override;
    void FocusBoard(ui::BoardFocus focus) override;
    void Announce(const std::string& sentence) override;
    void HideBoard() override;
    void ShowResults(const SessionResults& results) override;
    void ShowInstructions() override;
    void EndProgram() override;
    // Asked of the browser's language when the results need it.
    [[nodiscard]] std::string DecimalSeparator() const override;

    void AskText(const std::string& prompt, const std::string& title, ui::Answer<std::string> typed) override;
    void ShowMessage(const std::string& prompt, const std::string& title, ui::Answer<> dismissed) override;

    // The page's answer to what the engine waits on: the text typed into a
    // prompt, empty for a message dismissed or a paint done. None is
    // waited on when the page answers twice.
    void Answer(const std::string& text);
    // Whether a step of the flow waits on the page's answer.
    [[nodiscard]] bool Waiting() const { return typed_ || done_; }

private:
    // Hands the page a window's table the first time the window is used:
    // the page builds each window when it first opens, as the desktop does.
    void Prepare(const char* window);

    std::vector<std::string_view> prepared_; // window names, which live as long as the program
    // What the board shows now: only what differs from it is drawn.
    ui::BoardDrawing board_;
    // What the page's next answer continues: a prompt's, or a message's or
    // a paint's. One thing at a time waits, as one modal dialog is open.
    ui::Answer<std::string> typed_;
    ui::Answer<> done_;
};

} // namespace tarvelo::web
