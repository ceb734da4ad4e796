// The desktop front end: the four Qt windows, each made the first time it is
// needed and kept until the program ends, shown and drawn as the game's flow
// asks. No window reaches another; they meet only in the flow.
#pragma once

#include "ui/front_end.h"

#include <QPointer>

#include <memory>

class QWidget;

namespace tarvelo::desktop {

class TitleWindow;
class BoardWindow;
class ResultsWindow;

class QtWindows final : public ui::FrontEnd {
public:
    explicit QtWindows(ui::UserRequests& requests);
    ~QtWindows() override;
    QtWindows(const QtWindows&) = delete;
    QtWindows& operator=(const QtWindows&) = delete;

    TitleWindow& Title();
    BoardWindow& Board();
    ResultsWindow& Results();
    // The user may close the instructions, which destroys them; the next
    // call then makes them anew.
    QWidget& Instructions();

    void ShowTitle() override;
    void HideTitle() override;
    void ShowBoard(const ui::BoardView& view) override;
    void DrawBoard(const ui::BoardView& view) override;
    // Paints at once, so it answers within the call.
    void PaintBoard(ui::Answer<> painted) override;
    void FocusBoard(ui::BoardFocus focus) override;
    void Announce(const std::string& sentence) override;
    void HideBoard() override;
    void ShowResults(const SessionResults& results) override;
    void ShowInstructions() override;
    void EndProgram() override;
    [[nodiscard]] std::string DecimalSeparator() const override;

private:
    ui::UserRequests& requests_;
    std::unique_ptr<TitleWindow> title_;
    std::unique_ptr<BoardWindow> board_;
    std::unique_ptr<ResultsWindow> results_;
    QPointer<QWidget> instructions_;
};

} // namespace tarvelo::desktop
