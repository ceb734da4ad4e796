/*
 * Builds the results window and fills it with texts that arrive ready made in SessionResults. The
 * constructor only builds it and wires the quit button; Show rewrites the texts on each call
 * before showing the window, looking the controls up by name each time.
 */
#include "windows/qt/results_window.h"

#include "core/results.h"
#include "windows/front_end.h"
#include "windows/platform/window_builder.h"
#include "windows/results_layout.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <string>

namespace tarvelo::windows {

// The click handler keeps a reference to requests, which must therefore outlive the window.
ResultsWindow::ResultsWindow(UserRequests& requests) : window_(BuildWindow(ResultsLayout()))
{
    OnClick(*window_, results::kQuitButton, [&requests] { requests.OnQuit(); });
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
    label(results::kPlayer1Name, r.player1Name);
    label(results::kPlayer2Name, r.player2Name);
    box(results::kPlayer1Wins, r.player1Wins);
    box(results::kPlayer2Wins, r.player2Wins);
    box(results::kPlayer1Frequency, r.player1Frequency);
    box(results::kPlayer2Frequency, r.player2Frequency);
    box(results::kMatchesPlayed, r.matchesPlayed);
    window_->show();
}

} // namespace tarvelo::windows
