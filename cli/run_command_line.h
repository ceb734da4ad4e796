// The command-line modes of the program, none of which needs a display:
// usage, version, the exact odds of a match and the simulation; or which
// windows to open.
#pragma once

#include <variant>

namespace tarvelo::cli {

// Exit statuses beside 0.
inline constexpr int kExitFailure = 1;     // output or picture could not be written
inline constexpr int kExitBadArguments = 2;
// A simulation stopped by SIGINT or SIGTERM: InterruptedStatus(signal).

// The windows the options ask for, when they ask for any.
enum class Windows { Game, Lab, GameWithLab };

// Runs what the options ask and returns the program's exit status, or the
// windows to open: the game when no option was given, the lab alone, or
// the game with the lab beside it. Call first thing in main, before any
// application object exists.
[[nodiscard]] std::variant<int, Windows> RunCommandLine(int argc, char** argv);

} // namespace tarvelo::cli
