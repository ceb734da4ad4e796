// The results window on the desktop: each player's wins and share of the
// matches, the number of matches, and the button that ends the program.
#pragma once

#include "desktop/widgets/control_drawing.h"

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
    std::unique_ptr<QWidget> window_;
    widgets::ControlDrawing drawing_;
};

} // namespace tarvelo::desktop
