// The lab's window, "O jogo é justo?": the lab's view drawn with Qt
// widgets, every figure beside a table a screen reader reads, a simulation
// run off the window's thread with its progress and a cancel, and the
// class's own tally typed in, or taken from the game played beside it.
// Keyboard alone reaches everything.
#pragma once

#include "core/session.h"
#include "ui/lab_view.h"

#include <QWidget>

#include <cstdint>
#include <string>

class QLabel;
class QLineEdit;
class QProgressBar;
class QScrollArea;
class QPushButton;
class QSpinBox;
class QSvgWidget;
class QTableWidget;
class QVBoxLayout;

namespace tarvelo::desktop {

class LabSimulation;

// The controls tests and screen readers reach, by object name.
namespace lab_window {
inline constexpr const char* kMatches = "partidas";
inline constexpr const char* kSeed = "semente";
inline constexpr const char* kDrawSeed = "sortear";
inline constexpr const char* kRun = "simular";
inline constexpr const char* kCancel = "cancelar";
inline constexpr const char* kProgress = "progresso";
inline constexpr const char* kStatus = "estado";
inline constexpr const char* kPlot = "grafico";
inline constexpr const char* kClassMatches = "partidas_turma";
inline constexpr const char* kClassWins = "vitorias_turma";
inline constexpr const char* kGameLine = "partidas_jogo";
inline constexpr const char* kUseGame = "usar_jogo";
inline constexpr const char* kClassLines = "veredicto_turma";
inline constexpr const char* kPairs = "pares";
inline constexpr const char* kOdds = "probabilidades";
inline constexpr const char* kThrows = "lancamentos";
inline constexpr const char* kRunningShare = "frequencia";
} // namespace lab_window

class LabWindow final : public QWidget {
public:
    // decimalSeparator: the user's, for every number shown. game: the
    // session of the game played beside the lab in this run, if there is
    // one; its tally is read whenever the window shows or is activated and
    // when its offer is taken, so it is never stale.
    explicit LabWindow(std::string decimalSeparator, const Session* game = nullptr, QWidget* parent = nullptr);
    ~LabWindow() override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The simulation's fields, buttons and progress, and where its results go.
    void BuildControls(QVBoxLayout* column);
    void BuildClassTally(QVBoxLayout* column, const std::string& heading);
    void RunSimulation();
    void ShowStatus(const QString& text);
    void ShowProgress(std::uint64_t done, std::uint64_t matches);
    void SimulationEnded(bool finished);
    // The game's tally read again, and the lab drawn again if it changed.
    void ReadGame();
    // The game's tally put into the class's fields.
    void UseGame();
    // Draws the view of the facts as they now are.
    void Draw();

    std::string decimalSeparator_;
    const Session* game_;
    ui::LabFacts facts_;
    LabSimulation* simulation_ = nullptr;

    QScrollArea* scroll_ = nullptr;
    QLabel* pairsLines_ = nullptr;
    QTableWidget* pairs_ = nullptr;
    QTableWidget* odds_ = nullptr;
    QLabel* oddsLines_ = nullptr;
    QTableWidget* throws_ = nullptr;
    QLineEdit* matches_ = nullptr;
    QLineEdit* seed_ = nullptr;
    QPushButton* run_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* status_ = nullptr;
    QWidget* simulationPart_ = nullptr;
    QLabel* simulationHeading_ = nullptr;
    QLabel* simulationLines_ = nullptr;
    QSvgWidget* plot_ = nullptr;
    QTableWidget* runningShare_ = nullptr;
    QSpinBox* classMatches_ = nullptr;
    QSpinBox* classWins_ = nullptr;
    QLabel* gameLine_ = nullptr;
    QPushButton* useGame_ = nullptr;
    QLabel* classLines_ = nullptr;
};

} // namespace tarvelo::desktop
