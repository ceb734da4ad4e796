// The page as the game's flow sees it: its windows and its dialogs. Every
// call goes straight to the page's script, which only draws.
#pragma once

#include "ui/board_view.h"
#include "ui/dialogs.h"
#include "ui/front_end.h"

#include <optional>
#include <string>

namespace tarvelo::web {

class WebFrontEnd final : public ui::FrontEnd, public ui::Dialogs {
public:
    // The browser's language gives the decimal separator once, at start.
    explicit WebFrontEnd(std::string decimalSeparator);

    void ShowTitle() override;
    void HideTitle() override;
    void ShowBoard(const ui::BoardView& view) override;
    void DrawBoard(const ui::BoardView& view) override;
    void PaintBoard() override;
    void FocusBoard(ui::BoardFocus focus) override;
    void Announce(const std::string& sentence) override;
    void HideBoard() override;
    void ShowResults(const SessionResults& results) override;
    void ShowInstructions() override;
    void EndProgram() override;
    [[nodiscard]] std::string DecimalSeparator() const override;

    [[nodiscard]] std::string AskText(const std::string& prompt, const std::string& title) override;
    void ShowMessage(const std::string& prompt, const std::string& title) override;

private:
    std::string decimalSeparator_;
    // What the board shows now: only what differs from it is drawn.
    std::optional<ui::BoardView> boardDrawn_;
};

} // namespace tarvelo::web
