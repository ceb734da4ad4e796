// The board window on the desktop: built from its layout, its four buttons
// wired to the players' requests, and drawing of the board's view. It keeps
// no game state: everything it shows comes from the view it is given.
#pragma once

#include "desktop/widgets/control_drawing.h"
#include "ui/view_changes.h"

#include <memory>

class QWidget;

namespace tarvelo::ui {
class UserRequests;
enum class BoardFocus;
} // namespace tarvelo::ui

namespace tarvelo::desktop {

class BoardWindow {
public:
    explicit BoardWindow(ui::UserRequests& requests);
    ~BoardWindow();
    BoardWindow(const BoardWindow&) = delete;
    BoardWindow& operator=(const BoardWindow&) = delete;

    [[nodiscard]] QWidget& widget() const { return *window_; }

    // Draws the view and shows the board, modeless, with the focus on the
    // first player's chip count, where Tab starts its round.
    void Show(const ui::BoardView& view);
    // Draws the view; the event loop paints what changed.
    void Draw(const ui::BoardView& view);
    void Focus(ui::BoardFocus focus);

private:
    std::unique_ptr<QWidget> window_;
    widgets::ControlDrawing drawing_;
    ui::BoardDrawing drawn_;
};

} // namespace tarvelo::desktop
