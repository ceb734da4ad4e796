#include "desktop/results_window.h"

#include "core/results.h"
#include "ui/front_end.h"
#include "desktop/widgets/window_builder.h"
#include "ui/results_layout.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <string>

namespace tarvelo::desktop {

ResultsWindow::ResultsWindow(ui::UserRequests& requests) : window_(BuildWindow(ui::ResultsLayout()))
{
    OnClick(*window_, ui::results::kQuitButton, [&requests] { requests.OnQuit(); });
}

ResultsWindow::~ResultsWindow() = default;

void ResultsWindow::Show(const SessionResults& r)
{
    const auto label = [this](const char* name, const std::string& text) {
        Control<QLabel>(*window_, name).setText(QString::fromStdString(text));
    };
    const auto box = [this](const char* name, const std::string& text) {
        Control<QLineEdit>(*window_, name).setText(QString::fromStdString(text));
    };
    label(ui::results::kPlayer1Name, r.player1Name);
    label(ui::results::kPlayer2Name, r.player2Name);
    box(ui::results::kPlayer1Wins, r.player1Wins);
    box(ui::results::kPlayer2Wins, r.player2Wins);
    box(ui::results::kPlayer1Frequency, r.player1Frequency);
    box(ui::results::kPlayer2Frequency, r.player2Frequency);
    box(ui::results::kMatchesPlayed, r.matchesPlayed);
    window_->show();
}

} // namespace tarvelo::desktop
