// What the program was asked to do on its command line: play (no option),
// open the lab alone or beside the game, show its usage or version, analyse
// a match exactly or simulate many, by the game's rule or another, or list
// the fairest rules.
#pragma once

#include "core/game_rule.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <variant>

namespace tarvelo::cli {

enum class Mode { Game, Lab, GameWithLab, Help, Version, Analysis, Simulation, FairRules };
enum class ReportFormat { Text, Json, Csv };

struct CommandLine {
    Mode mode = Mode::Game;
    ReportFormat format = ReportFormat::Text;
    std::uint64_t matches = 0;        // Simulation only
    std::optional<std::uint64_t> seed; // Simulation only; drawn when absent
    QString plotPath;                 // Simulation only; empty: no plot
    // Analysis, Simulation and FairRules: the rule asked for, the game's own
    // unless an option changed it (FairRules searches around it).
    GameRule rule;
    bool ruleChanged = false;
    int smallestPile = 1; // FairRules only
    int largestPile = kLargestRulePile;
};

// Why a command line was refused, as one line for the user.
struct CommandLineError {
    QString message;
};

// The arguments after the program's name. Qt's own options (-style,
// -platform, -reverse...) are left to the application object and pass here
// unseen.
[[nodiscard]] std::variant<CommandLine, CommandLineError> ParseCommandLine(const QStringList& arguments);

[[nodiscard]] QString UsageText();
[[nodiscard]] QString VersionText();

} // namespace tarvelo::cli
