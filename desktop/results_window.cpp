/*
 * Builds the results window from its layout table and fills it on request. The constructor makes
 * the window, finds its controls and connects the quit button; Show then copies finished strings
 * into those controls, with no arithmetic or number formatting here.
 */
#include "desktop/results_window.h"

#include "core/results.h"
#include "ui/front_end.h"
#include "desktop/widgets/window_builder.h"
#include "ui/results_layout.h"

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <string>

namespace tarvelo::desktop {
namespace {

// A template through its auto parameter, since QLabel and QLineEdit each have setText but share no
// base class that declares it.
void SetText(auto& control, const std::string& utf8)
{
    control.setText(QString::fromStdString(utf8));
}

} // namespace

// The controls the results are written into, found once by their designer
// names.
struct ResultsWindow::Controls {
    explicit Controls(const QWidget& w)
        : player1Name(Control<QLabel>(w, ui::results::kPlayer1Name)),
          player2Name(Control<QLabel>(w, ui::results::kPlayer2Name)),
          player1Wins(Control<QLineEdit>(w, ui::results::kPlayer1Wins)),
          player2Wins(Control<QLineEdit>(w, ui::results::kPlayer2Wins)),
          player1Frequency(Control<QLineEdit>(w, ui::results::kPlayer1Frequency)),
          player2Frequency(Control<QLineEdit>(w, ui::results::kPlayer2Frequency)),
          matchesPlayed(Control<QLineEdit>(w, ui::results::kMatchesPlayed))
    {
    }

    // References into the window's own children, valid only while that window lives.
    QLabel& player1Name;
    QLabel& player2Name;
    QLineEdit& player1Wins;
    QLineEdit& player2Wins;
    QLineEdit& player1Frequency;
    QLineEdit& player2Frequency;
    QLineEdit& matchesPlayed;
};

// The window must exist before its controls are looked up, which the members' declaration order
// ensures; the click handler keeps a reference, so requests must outlive the window.
ResultsWindow::ResultsWindow(ui::UserRequests& requests)
    : window_(BuildWindow(ui::ResultsLayout())), controls_(std::make_unique<Controls>(*window_))
{
    OnClick(*window_, ui::results::kQuitButton, [&requests] { requests.OnQuit(); });
}

// Defined here because unique_ptr can delete Controls only where the type is complete.
ResultsWindow::~ResultsWindow() = default;

void ResultsWindow::Show(const SessionResults& r)
{
    const Controls& c = *controls_;
    SetText(c.player1Name, r.player1Name);
    SetText(c.player2Name, r.player2Name);
    SetText(c.player1Wins, r.player1Wins);
    SetText(c.player2Wins, r.player2Wins);
    SetText(c.player1Frequency, r.player1Frequency);
    SetText(c.player2Frequency, r.player2Frequency);
    SetText(c.matchesPlayed, r.matchesPlayed);
    window_->show();
}

} // namespace tarvelo::desktop
