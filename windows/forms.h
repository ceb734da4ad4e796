// The program's four windows, each created the first time it is needed and
// kept until the program ends, with what their handlers share: the session,
// the dice and the dialogs.
#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>

namespace tarvelo {
struct Session;
class DiceSource;
} // namespace tarvelo

namespace tarvelo::windows {

class Dialogs;
class TitleWindow;
class BoardWindow;
class ResultsWindow;

class Forms {
public:
    Forms(Session& session, DiceSource& dice, Dialogs& dialogs);
    ~Forms();
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;

    TitleWindow& form1();
    BoardWindow& Form2();
    ResultsWindow& Form3();
    // The instructions. The user may close them, which destroys them; the
    // next call then creates them anew.
    QWidget& Form4();

    [[nodiscard]] Session& session() const { return session_; }
    [[nodiscard]] DiceSource& dice() const { return dice_; }
    [[nodiscard]] Dialogs& dialogs() const { return dialogs_; }

    // The user's locale's decimal separator, for every number shown.
    [[nodiscard]] std::string DecimalSeparator() const;

private:
    Session& session_;
    DiceSource& dice_;
    Dialogs& dialogs_;
    std::unique_ptr<TitleWindow> title_;
    std::unique_ptr<BoardWindow> board_;
    std::unique_ptr<ResultsWindow> results_;
    QPointer<QWidget> instructions_;
};

} // namespace tarvelo::windows
