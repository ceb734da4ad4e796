// The title window on the desktop: the program's first window, from which
// the players start the session or leave.
#pragma once

#include <memory>

class QWidget;

namespace tarvelo::windows {

class UserRequests;

class TitleWindow {
public:
    explicit TitleWindow(UserRequests& requests);
    ~TitleWindow();
    TitleWindow(const TitleWindow&) = delete;
    TitleWindow& operator=(const TitleWindow&) = delete;

    [[nodiscard]] QWidget& widget() const { return *window_; }

private:
    std::unique_ptr<QWidget> window_;
};

} // namespace tarvelo::windows
