// What the lab shows, free of any toolkit: why one throw looks fair, why a
// match is not, a simulation and the class's own matches, each as texts and
// as tables a screen reader reads cell by cell. Both front ends draw it.
#pragma once

#include "core/session.h"
#include "lab/match_odds.h"
#include "lab/simulation.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tarvelo::ui {

// A table with its caption, its column headings and its rows; the first
// cell of each row heads the row.
struct LabTable {
    std::string caption;
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
    friend bool operator==(const LabTable&, const LabTable&) = default;
};

// One pair of faces as its cell shows it, in the colour of whoever it
// favours.
struct PairCell {
    std::string text;
    Player gainer = Player::First;
    std::uint32_t background = 0; // #RRGGBB
    std::uint32_t foreground = 0;
    friend bool operator==(const PairCell&, const PairCell&) = default;
};

// A simulation that has run: its seed and what it found, the running wins
// taken at LabCheckpoints(matches).
struct SimulationRun {
    std::uint64_t seed = 0;
    lab::SimulationResult result;
};

// The first player's wins over some matches the class played (or typed in).
struct ClassTally {
    std::uint64_t matches = 0;
    std::uint64_t player1Wins = 0;
    friend bool operator==(const ClassTally&, const ClassTally&) = default;
};

// The tally of the game this run is playing, as the lab offers it: the
// completed matches, the first player's wins and that player's name.
struct GameTally {
    ClassTally tally;
    std::string player1Name;
    friend bool operator==(const GameTally&, const GameTally&) = default;
};

// Only completed matches are in it; the one on the board is not.
[[nodiscard]] GameTally GameTallyOf(const Session& session);

struct LabFacts {
    lab::MatchOdds odds;
    ClassTally classTally;
    std::optional<SimulationRun> simulation;
    // Absent when the lab runs without a game.
    std::optional<GameTally> game;
};

// The button that puts the game's tally into the class's fields.
struct GameOffer {
    std::string button;
    ClassTally tally;
    friend bool operator==(const GameOffer&, const GameOffer&) = default;
};

struct LabSimulationView {
    std::string heading;
    std::vector<std::string> lines;
    LabTable runningShare; // at every power of ten and the last match
    friend bool operator==(const LabSimulationView&, const LabSimulationView&) = default;
};

struct LabView {
    std::string title;

    std::string pairsHeading;
    LabTable pairs;                 // the 6 × 6 table as text
    std::array<PairCell, 36> pairCells; // the same cells, row by row, with colours
    std::vector<std::string> pairsLines;

    std::string oddsHeading;
    LabTable odds;
    std::vector<std::string> oddsLines;
    // Exact, and beside it the simulated share once a simulation has run.
    LabTable throwsDistribution;

    std::string classHeading;
    // What the game this run is playing has so far; empty without a game.
    std::string gameLine;
    // Once the game has a completed match.
    std::optional<GameOffer> gameOffer;
    std::vector<std::string> classLines;

    std::optional<LabSimulationView> simulation;
    friend bool operator==(const LabView&, const LabView&) = default;
};

// The longest run the lab offers, on any front end: a thousand million
// matches take a few minutes on a school computer's cores.
inline constexpr std::uint64_t kMostSimulatedMatches = 1'000'000'000;
// The shortest the lab's window offers; the command line takes a single match.
inline constexpr std::uint64_t kLabFewestMatches = 10;
// 2^53 - 1: the largest whole number every JSON reader (and the page's
// script) keeps exactly, so a seed read back from a report repeats the run.
inline constexpr std::uint64_t kLargestSeed = (std::uint64_t{1} << 53) - 1;

// A seed for a run nobody gave one for, from the system's entropy.
[[nodiscard]] std::uint64_t DrawSeed();

// A run the lab's fields ask for.
struct LabRun {
    std::uint64_t matches = 0;
    std::uint64_t seed = 0;
    friend bool operator==(const LabRun&, const LabRun&) = default;
};

// The run two fields ask for (digits, spaces between them allowed), or the
// sentence that says why there is none.
[[nodiscard]] std::variant<LabRun, std::string> ReadLabRun(std::string_view matches, std::string_view seed);

// What the lab says while a run goes on and when it ends.
[[nodiscard]] std::string RunningText(std::uint64_t matches);
inline constexpr const char* kRunFinished = "Simulação acabada.";
inline constexpr const char* kRunCancelled = "Simulação cancelada: nada mudou.";

// The running wins the lab needs from a simulation of `matches`: every
// match up to 100, then evenly spaced on a logarithmic axis, every power of
// ten, and the last match.
[[nodiscard]] std::vector<std::uint64_t> LabCheckpoints(std::uint64_t matches);

[[nodiscard]] LabView LabViewOf(const LabFacts& facts, std::string_view decimalSeparator);

// "1 partida", "2 partidas".
[[nodiscard]] std::string MatchesText(std::uint64_t matches);

} // namespace tarvelo::ui
