// The desktop front end: the four Qt windows, each made the first time it is
// needed and kept until the program ends, shown and drawn as the game's flow
// asks. No window reaches another; they meet only in the flow.
#pragma once

#include "windows/front_end.h"

#include <QPointer>

#include <memory>

class QWidget;

namespace tarvelo::windows {

class TitleWindow;
class BoardWindow;
class ResultsWindow;

class QtWindows final : public FrontEnd {
public:
    explicit QtWindows(UserRequests& requests);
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
    void ShowBoard(const BoardView& view) override;
    void DrawBoard(const BoardView& view) override;
    void PaintBoard() override;
    void FocusBoard(BoardFocus focus) override;
    void Announce(const std::string& sentence) override;
    void HideBoard() override;
    void ShowResults(const SessionResults& results) override;
    void ShowInstructions() override;
    void EndProgram() override;
    [[nodiscard]] std::string DecimalSeparator() const override;

private:
    UserRequests& requests_;
    std::unique_ptr<TitleWindow> title_;
    std::unique_ptr<BoardWindow> board_;
    std::unique_ptr<ResultsWindow> results_;
    QPointer<QWidget> instructions_;
};

} // namespace tarvelo::windows
