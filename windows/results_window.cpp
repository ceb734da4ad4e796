/*
 * Builds the results window and fills it within the constructor, so later changes to the session
 * do not reach its texts. Load has BuildResults turn the session into texts and puts them into
 * controls found by name; the button ends the program.
 */
#include "windows/results_window.h"

#include "core/results.h"
#include "windows/forms.h"
#include "windows/platform/program.h"
#include "windows/platform/window_builder.h"
#include "windows/results_layout.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <string>
#include <string_view>

namespace tarvelo::windows {

ResultsWindow::ResultsWindow(Forms& forms) : forms_(forms), window_(BuildWindow(ResultsLayout()))
{
    OnClick(*window_, "Command1", [this] { Command1_Click(); });
    Load();
}

ResultsWindow::~ResultsWindow() = default;

void ResultsWindow::Load()
{
    const SessionResults r = BuildResults(forms_.session(), forms_.DecimalSeparator());
    const auto label = [this](std::string_view name, const std::string& text) {
        Control<QLabel>(*window_, name).setText(QString::fromStdString(text));
    };
    const auto box = [this](std::string_view name, const std::string& text) {
        Control<QLineEdit>(*window_, name).setText(QString::fromStdString(text));
    };
    label("Label1", r.player1Name);
    label("Label2", r.player2Name);
    box("Text1", r.player1Wins);
    // The box numbers run along each player's row: Text1 and Text2 belong to the first player,
    // Text3 and Text4 to the second.
    box("Text3", r.player2Wins);
    box("Text2", r.player1Frequency);
    box("Text4", r.player2Frequency);
    box("Text5", r.matchesPlayed);
}

void ResultsWindow::Command1_Click()
{
    EndProgram();
}

} // namespace tarvelo::windows
