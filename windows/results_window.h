// The results window: each player's wins and share of the matches, the
// number of matches, and the button that ends the program.
#pragma once

#include <memory>

class QWidget;

namespace tarvelo::windows {

class Forms;

class ResultsWindow {
public:
    // Fills the texts from the session's tally once, here: the window is
    // created when it is first needed, after the last match.
    explicit ResultsWindow(Forms& forms);
    ~ResultsWindow();
    ResultsWindow(const ResultsWindow&) = delete;
    ResultsWindow& operator=(const ResultsWindow&) = delete;

    [[nodiscard]] QWidget& widget() const { return *window_; }

private:
    void Load();
    void Command1_Click();

    Forms& forms_;
    std::unique_ptr<QWidget> window_;
};

} // namespace tarvelo::windows
