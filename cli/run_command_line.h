// The command-line modes of the program, none of which needs a display:
// usage, version, the exact odds of a match and the simulation.
#pragma once

#include <optional>

namespace tarvelo::cli {

// Exit statuses beside 0.
inline constexpr int kExitFailure = 1;     // output or picture could not be written
inline constexpr int kExitBadArguments = 2;
inline constexpr int kExitInterrupted = 130; // Ctrl-C, as a shell reports SIGINT

// Runs what the options ask and returns the program's exit status, or
// nothing when no option was given and the game should start. Call first
// thing in main, before any application object exists.
[[nodiscard]] std::optional<int> RunCommandLine(int argc, char** argv);

} // namespace tarvelo::cli
