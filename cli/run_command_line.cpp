#include "cli/run_command_line.h"

#include "cli/command_line.h"
#include "cli/frequency_plot.h"
#include "cli/interrupt_flag.h"
#include "cli/odds_report.h"
#include "cli/progress_line.h"
#include "lab/match_odds.h"
#include "lab/simulation.h"
#include "ui/lab_csv.h"
#include "ui/lab_plot.h"
#include "ui/lab_view.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>

#include <chrono>
#include <cstdio>
#include <string>
#include <variant>

#include <unistd.h>

namespace tarvelo::cli {
namespace {

// The whole text or a failure: a full disk or a closed pipe must not end in
// status 0.
bool Print(const std::string& text)
{
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
}

void Complain(const QString& message)
{
    std::fputs(("tarvelo: " + message + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
}

int PrintOrFail(const std::string& text)
{
    if (Print(text))
        return 0;
    Complain(QStringLiteral("não foi possível escrever os resultados"));
    return kExitFailure;
}

std::string DecimalSeparator()
{
    return QLocale().decimalPoint().toStdString();
}

bool CanWriteInto(const QString& path)
{
    const QFileInfo folder(QFileInfo(path).absolutePath());
    return folder.isDir() && folder.isWritable();
}

// Drawing a PNG needs a QGuiApplication for its fonts, and the offscreen
// platform gives one without any display.
bool SavePlot(const QString& path, const std::string& svg)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "tarvelo";
    char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);
    return SaveFrequencyPlot(path, svg);
}

int RunAnalysis(const CommandLine& line)
{
    const lab::MatchOdds odds = lab::AnalyseMatch();
    switch (line.format) {
    case ReportFormat::Json:
        return PrintOrFail(AnalysisJson(odds));
    case ReportFormat::Csv:
        return PrintOrFail(ui::AnalysisCsv(odds, DecimalSeparator()));
    case ReportFormat::Text:
        break;
    }
    return PrintOrFail(AnalysisText(odds, DecimalSeparator()));
}

int RunSimulation(const CommandLine& line)
{
    const bool plotting = !line.plotPath.isEmpty();
    const QString plotFailure = QStringLiteral("não foi possível escrever o gráfico em «%1»").arg(line.plotPath);
    if (plotting && !CanWriteInto(line.plotPath)) {
        Complain(plotFailure);
        return kExitFailure;
    }

    const std::uint64_t seed = line.seed.value_or(ui::DrawSeed());
    std::optional<lab::SimulationResult> result;
    {
        const InterruptFlag interrupt;
        ProgressLine progress(stderr, ::isatty(STDERR_FILENO) == 1, line.matches);
        const auto start = std::chrono::steady_clock::now();
        result = lab::Simulate({
            .matches = line.matches,
            .seed = seed,
            .threads = 0,
            // The running share is drawn in the plot and listed in the CSV.
            .checkpoints = plotting || line.format == ReportFormat::Csv ? ui::LabCheckpoints(line.matches)
                                                                         : std::vector<std::uint64_t>{},
            .cancel = &interrupt.raised(),
            .progress = [&](std::uint64_t done) { progress.Show(done, std::chrono::steady_clock::now() - start); },
        });
    }
    if (!result) {
        Complain(QStringLiteral("simulação interrompida; nada foi escrito"));
        return kExitInterrupted;
    }

    const std::string separator = DecimalSeparator();
    const lab::MatchOdds odds = lab::AnalyseMatch();
    const ui::SimulationRun run{seed, std::move(*result)};
    const SimulationReport report{.seed = seed, .tally = run.result.tally, .player1Exact = odds.player1Wins.Value()};
    int status = 0;
    if (plotting && !SavePlot(line.plotPath, ui::LabPlotSvg(odds, run, separator))) {
        Complain(plotFailure);
        status = kExitFailure;
    }
    int printed = 0;
    switch (line.format) {
    case ReportFormat::Json:
        printed = PrintOrFail(SimulationJson(report, separator));
        break;
    case ReportFormat::Csv:
        printed = PrintOrFail(ui::SimulationCsv(odds, run, separator));
        break;
    case ReportFormat::Text:
        printed = PrintOrFail(SimulationText(report, separator));
        break;
    }
    return status != 0 ? status : printed;
}

} // namespace

std::variant<int, Windows> RunCommandLine(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    const auto parsed = ParseCommandLine(arguments);
    if (const auto* error = std::get_if<CommandLineError>(&parsed)) {
        Complain(error->message + QStringLiteral(" (tarvelo --help mostra as opções)"));
        return kExitBadArguments;
    }
    const CommandLine& line = std::get<CommandLine>(parsed);
    switch (line.mode) {
    case Mode::Game:
        return Windows::Game;
    case Mode::Lab:
        return Windows::Lab;
    case Mode::Help:
        return PrintOrFail(UsageText().toStdString());
    case Mode::Version:
        return PrintOrFail(VersionText().toStdString());
    case Mode::Analysis:
        return RunAnalysis(line);
    case Mode::Simulation:
        return RunSimulation(line);
    }
    return Windows::Game;
}

} // namespace tarvelo::cli
