// The title window on the desktop: the program's first window, from which
// the players start the session or leave.
#pragma once

#include <memory>

class QWidget;

namespace tarvelo::ui {
class UserRequests;
} // namespace tarvelo::ui

namespace tarvelo::desktop {

class TitleWindow {
public:
    explicit TitleWindow(ui::UserRequests& requests);
    ~TitleWindow();
    TitleWindow(const TitleWindow&) = delete;
    TitleWindow& operator=(const TitleWindow&) = delete;

    [[nodiscard]] QWidget& widget() const { return *window_; }

private:
    std::unique_ptr<QWidget> window_;
};

} // namespace tarvelo::desktop
