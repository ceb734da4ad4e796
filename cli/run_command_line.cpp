/*
 * Turns the program's arguments into an exit status or the windows to open. RunCommandLine chooses
 * the language, parses, then hands the parsed line to the runner of its mode. A runner computes
 * with the lab, formats the answer as one string and passes it to PrintOrFail, so results go to
 * stdout while complaints and progress go to stderr. Analysis and simulation branch to their rule
 * versions when the rule was changed. A simulation can be cancelled by a signal, and then nothing
 * is printed but a complaint.
 */
#include "cli/run_command_line.h"

#include "cli/argument_text.h"
#include "cli/command_line.h"
#include "cli/frequency_plot.h"
#include "cli/interrupt_flag.h"
#include "cli/language_option.h"
#include "cli/odds_report.h"
#include "cli/plot_file.h"
#include "cli/progress_line.h"
#include "cli/rule_report.h"
#include "cli/said.h"
#include "cli/usable_cores.h"
#include "cli/decimal_separator.h"
#include "lab/fairest_rules.h"
#include "lab/match_odds.h"
#include "lab/rule_odds.h"
#include "lab/rule_simulation.h"
#include "lab/simulation.h"
#include "ui/lab_csv.h"
#include "ui/lab_plot.h"
#include "ui/lab_view.h"
#include "ui/rule_csv.h"

#include <QGuiApplication>
#include <QtGlobal>

#include <chrono>
#include <cstdio>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include <unistd.h>

namespace tarvelo::cli {
namespace {

// The whole text or a failure: a full disk or a closed pipe must not end in
// status 0.
bool Print(const std::string& text)
{
    // fwrite may succeed by only filling stdio's buffer, so the flush is what brings a write error
    // out here while the status can still change.
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
}

void Complain(const QString& message)
{
    // The temporary byte array lives until the whole expression ends, so the pointer stays valid
    // during fputs.
    std::fputs(("tarvelo: " + message + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
}

// Gives 0 or kExitFailure, which the runners return as the exit status.
int PrintOrFail(const std::string& text)
{
    if (Print(text))
        return 0;
    Complain(Said(Text("não foi possível escrever os resultados")));
    return kExitFailure;
}

void IgnoreQtMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

// Painting needs a QGuiApplication for its fonts, and the offscreen
// platform gives one without any display. What Qt says meanwhile is about a
// desktop session the picture does not use ("XDG_RUNTIME_DIR not set"), so
// it is not shown: the command line says itself whether the plot was
// written. A fatal message still ends the program.
bool SavePlot(PlotFile& file, const std::string& svg)
{
    // Must come before the application is constructed, since Qt picks its platform plugin there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QtMessageHandler previous = qInstallMessageHandler(&IgnoreQtMessage);
    bool saved = false;
    {
        // QGuiApplication keeps a reference to argc and uses argv for as long as it lives, so
        // these are declared before it and outlive it.
        int argc = 1;
        char name[] = "tarvelo";
        char* argv[] = {name, nullptr};
        const QGuiApplication application(argc, argv);
        saved = SaveFrequencyPlot(file, svg);
    }
    // The application is already destroyed here, so what Qt says while closing down is silenced
    // too.
    qInstallMessageHandler(previous);
    return saved;
}

// Another rule than the game's, in text or JSON.
int RunRuleAnalysis(const CommandLine& line)
{
    const lab::RuleOdds odds = lab::AnalyseRule(line.rule);
    // Only JSON takes no separator, because its numbers must use a point whatever the user's
    // locale.
    switch (line.format) {
    case ReportFormat::Json:
        return PrintOrFail(RuleAnalysisJson(line.rule, odds));
    case ReportFormat::Csv:
        return PrintOrFail(ui::RuleAnalysisCsv(line.rule, odds, UserDecimalSeparator()));
    case ReportFormat::Text:
        break;
    }
    return PrintOrFail(RuleAnalysisText(line.rule, odds, UserDecimalSeparator()));
}

int RunFairRules(const CommandLine& line)
{
    // As many rules as a screen shows.
    constexpr std::size_t kRulesListed = 10;
    const lab::RuleSearch search{.around = line.rule, .smallestPile = line.smallestPile, .largestPile = line.largestPile};
    const std::vector<lab::RankedRule> ranked = lab::FairestRules(search, kRulesListed);
    // Only JSON is told apart here; every other format gets the text.
    return PrintOrFail(line.format == ReportFormat::Json ? FairRulesJson(search, ranked)
                                                          : FairRulesText(search, ranked, UserDecimalSeparator()));
}

int RunRuleSimulation(const CommandLine& line)
{
    // value_or evaluates its argument first, so a seed is drawn even when the user gave one, and
    // then dropped. The seed used goes into the report.
    const std::uint64_t seed = line.seed.value_or(ui::DrawSeed());
    std::optional<lab::RuleTally> tally;
    // Declared outside the block because the interrupt flag is gone after it, while the signal's
    // number is still needed for the exit status.
    int stoppedBy = 0;
    {
        const InterruptFlag interrupt;
        try {
            tally = lab::SimulateRule({.rule = line.rule, .matches = line.matches, .seed = seed,
                                       .threads = UsableCores(), .cancel = &interrupt.raised()});
        } catch (const std::bad_alloc&) {
            Complain(QStringLiteral("não há memória para esta simulação; nada foi escrito"));
            return kExitFailure;
        }
        stoppedBy = interrupt.signal();
    }
    // The tally decides, not the signal: a run that finished is reported even if a signal came at
    // its very end.
    if (!tally) {
        Complain(QStringLiteral("simulação interrompida; nada foi escrito"));
        return InterruptedStatus(stoppedBy);
    }
    const lab::RuleOdds odds = lab::AnalyseRule(line.rule);
    // The tally is moved out, so from here on it is read through the report; the first player's
    // odds are copied because the CSV still needs the whole odds.
    const RuleSimulationReport report{.rule = line.rule, .seed = seed, .tally = std::move(*tally),
                                      .player1Exact = odds.player1Wins};
    switch (line.format) {
    case ReportFormat::Json:
        return PrintOrFail(RuleSimulationJson(report));
    case ReportFormat::Csv:
        return PrintOrFail(ui::RuleSimulationCsv(line.rule, odds, seed, report.tally, UserDecimalSeparator()));
    case ReportFormat::Text:
        break;
    }
    return PrintOrFail(RuleSimulationText(report, UserDecimalSeparator()));
}

int RunAnalysis(const CommandLine& line)
{
    // AnalyseMatch takes no rule, so a changed one has to leave before it.
    if (line.ruleChanged)
        return RunRuleAnalysis(line);
    const lab::MatchOdds odds = lab::AnalyseMatch();
    switch (line.format) {
    case ReportFormat::Json:
        return PrintOrFail(AnalysisJson(odds));
    case ReportFormat::Csv:
        return PrintOrFail(ui::AnalysisCsv(odds, UserDecimalSeparator()));
    case ReportFormat::Text:
        break;
    }
    return PrintOrFail(AnalysisText(odds, UserDecimalSeparator()));
}

int RunSimulation(const CommandLine& line)
{
    if (line.ruleChanged)
        return RunRuleSimulation(line);
    const bool plotting = !line.plotPath.isEmpty();
    // Opened before the run: a plot that cannot be written fails now.
    std::optional<PlotFile> plotFile;
    if (plotting) {
        auto opened = PlotFile::Open(line.plotPath);
        if (const auto* complaint = std::get_if<QString>(&opened)) {
            Complain(*complaint);
            return kExitFailure;
        }
        // The open file moves into the optional, which keeps it until the picture is saved after
        // the run. Without a plot the optional stays empty, and that is what is tested later.
        plotFile.emplace(std::move(std::get<PlotFile>(opened)));
    }

    const std::uint64_t seed = line.seed.value_or(ui::DrawSeed());
    std::optional<lab::SimulationResult> result;
    int stoppedBy = 0;
    {
        const InterruptFlag interrupt;
        // Declared outside the try so that the catch can clear the line before complaining. The
        // callback below holds references to it and to the start time, which is sound because
        // Simulate returns before either is destroyed.
        ProgressLine progress(stderr, ::isatty(STDERR_FILENO) == 1, line.matches);
        // The steady clock never goes back, so a change of the system's time cannot spoil the
        // elapsed time.
        const auto start = std::chrono::steady_clock::now();
        // A run that gets no thread plays on this one; only memory it
        // cannot have ends it.
        try {
            result = lab::Simulate({
                .matches = line.matches,
                .seed = seed,
                .threads = UsableCores(),
                // The running share is drawn in the plot and listed in the CSV.
                .checkpoints = plotting || line.format == ReportFormat::Csv ? ui::LabCheckpoints(line.matches)
                                                                             : std::vector<std::uint64_t>{},
                .cancel = &interrupt.raised(),
                .progress = [&](std::uint64_t done) { progress.Show(done, std::chrono::steady_clock::now() - start); },
            });
        } catch (const std::bad_alloc&) {
            progress.Clear();
            Complain(Said(Text("não há memória para esta simulação; nada foi escrito")));
            return kExitFailure;
        }
        stoppedBy = interrupt.signal();
    }
    if (!result) {
        Complain(Said(Text("simulação interrompida; nada foi escrito")));
        return InterruptedStatus(stoppedBy);
    }

    const std::string separator = UserDecimalSeparator();
    const lab::MatchOdds odds = lab::AnalyseMatch();
    // The result is moved into the run, and the report copies its tally from there, since the plot
    // and the CSV still read the run.
    const ui::SimulationRun run{seed, std::move(*result)};
    const SimulationReport report{.seed = seed, .tally = run.result.tally, .player1Exact = odds.player1Wins};
    int status = 0;
    // A failed plot does not hold back the results: the complaint is made, the status is kept and
    // printing goes on.
    if (plotFile && !SavePlot(*plotFile, ui::LabPlotSvg(odds, run, separator))) {
        Complain(PlotNotWritten(line.plotPath));
        status = kExitFailure;
    }
    int printed = 0;
    switch (line.format) {
    case ReportFormat::Json:
        printed = PrintOrFail(SimulationJson(report));
        break;
    case ReportFormat::Csv:
        printed = PrintOrFail(ui::SimulationCsv(odds, run, separator));
        break;
    case ReportFormat::Text:
        printed = PrintOrFail(SimulationText(report, separator));
        break;
    }
    // A failed plot wins over a successful print: status 1 and printed 0 give 1. With the plot
    // written or not asked for, printing alone decides.
    return status != 0 ? status : printed;
}

} // namespace

std::variant<int, Windows> RunCommandLine(int argc, char** argv)
{
    // Starts at 1 to skip the program's own name.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << ArgumentText(argv[i]);

    // Comes before parsing because the complaint about a bad argument is already looked up in the
    // chosen language.
    ChooseProgramLanguage(arguments);
    const auto parsed = ParseCommandLine(arguments);
    if (const auto* error = std::get_if<CommandLineError>(&parsed)) {
        // With the message "X" the user reads "tarvelo: X (tarvelo --help mostra as opções)".
        Complain(
            Said(Filled(Text("{message} (tarvelo --help mostra as opções)"), {{"message", Std(error->message)}})));
        return kExitBadArguments;
    }
    // Refers into the parse result, which lives until this function returns and so outlasts the
    // runners.
    const CommandLine& line = std::get<CommandLine>(parsed);
    switch (line.mode) {
    case Mode::Game:
        return Windows::Game;
    case Mode::Lab:
        return Windows::Lab;
    case Mode::GameWithLab:
        return Windows::GameWithLab;
    case Mode::Help:
        return PrintOrFail(UsageText().toStdString());
    case Mode::Version:
        return PrintOrFail(VersionText().toStdString());
    case Mode::Analysis:
        return RunAnalysis(line);
    case Mode::Simulation:
        return RunSimulation(line);
    case Mode::FairRules:
        return RunFairRules(line);
    }
    // Reached only by a value outside the modes listed above, since each of those returns.
    return Windows::Game;
}

} // namespace tarvelo::cli
