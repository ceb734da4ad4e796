// The title window: the program's first window, from which the players
// start the session or leave.
#pragma once

#include <memory>

class QWidget;

namespace tarvelo::windows {

class Forms;

class TitleWindow {
public:
    explicit TitleWindow(Forms& forms);
    ~TitleWindow();
    TitleWindow(const TitleWindow&) = delete;
    TitleWindow& operator=(const TitleWindow&) = delete;

    [[nodiscard]] QWidget& widget() const { return *window_; }

private:
    void Command1_Click();
    void Command2_Click();

    Forms& forms_;
    std::unique_ptr<QWidget> window_;
};

} // namespace tarvelo::windows
