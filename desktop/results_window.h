// The results window on the desktop: each player's wins and share of the
// matches, the number of matches, and the button that ends the program.
#pragma once

#include <memory>

class QWidget;

namespace tarvelo {
struct SessionResults;
} // namespace tarvelo

namespace tarvelo::ui {
class UserRequests;
} // namespace tarvelo::ui

namespace tarvelo::desktop {

class ResultsWindow {
public:
    explicit ResultsWindow(ui::UserRequests& requests);
    ~ResultsWindow();
    ResultsWindow(const ResultsWindow&) = delete;
    ResultsWindow& operator=(const ResultsWindow&) = delete;

    [[nodiscard]] QWidget& widget() const { return *window_; }

    // Writes the results in and shows the window, modeless.
    void Show(const SessionResults& results);

private:
    struct Controls;

    std::unique_ptr<QWidget> window_;
    std::unique_ptr<Controls> controls_;
};

} // namespace tarvelo::desktop
