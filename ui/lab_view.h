// What the lab shows, free of any toolkit: why one throw looks fair, why a
// match is not, a simulation and the class's own matches, each as texts and
// as tables a screen reader reads cell by cell, with the controls that ask
// for more. Both front ends draw it, section by section.
#pragma once

#include "core/texts.h"
#include "core/session.h"
#include "lab/class_groups.h"
#include "lab/match_odds.h"
#include "lab/simulation.h"
#include "ui/classes_state.h"
#include "ui/count_reading.h"
#include "ui/watch_state.h"
#include "ui/rule_choice.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tarvelo::ui {

// What every front end draws the lab with: a list of sections, each one of
// a few kinds, drawn in order in one loop. A section is named once, here
// (ui/lab_names.h); the desktop gives the name to its widget, the page to
// its element, and a front end reaches a section or a control by it.

// A table with its caption, its column headings and its rows; the first
// cell of each row heads the row.
struct CellColours {
    std::uint32_t background = 0; // #RRGGBB
    std::uint32_t foreground = 0;
    friend bool operator==(const CellColours&, const CellColours&) = default;
};

struct LabTable {
    std::string caption;
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
    // The cells after each row's first, row by row, in colours of their
    // own (centred, so the colours read as a grid); empty: plain cells.
    std::vector<CellColours> colours;
    // The first column drawn as headings are, where a front end draws a
    // row's first cell as a cell: the first die's face beside its pairs.
    bool firstColumnHeads = false;
    friend bool operator==(const LabTable&, const LabTable&) = default;
};

struct LabHeading {
    std::string text{};
    // A heading within a part (the run's own), smaller where a front end
    // sizes its headings.
    bool minor = false;
    friend bool operator==(const LabHeading&, const LabHeading&) = default;
};

struct LabSentences {
    std::vector<std::string> lines;
    // News: said by a screen reader as it changes, wherever the focus is
    // (the run's status).
    bool news = false;
    friend bool operator==(const LabSentences&, const LabSentences&) = default;
};

struct LabPlot {
    std::string svg; // empty: nothing to show
    std::string name;
    std::string description;
    friend bool operator==(const LabPlot&, const LabPlot&) = default;
};

enum class LabControlKind : std::uint8_t {
    Field,    // a line of text; Enter in it is reported
    Button,
    Progress, // `value` of `maximum` done
};

struct LabControl {
    LabControlKind kind = LabControlKind::Button;
    std::string name{};
    // A button's text, or the label before a field or a bar.
    std::string caption{};
    // What a desktop screen reader says for a button whose caption alone is
    // a bare number; the page's buttons are read by their captions.
    std::string accessibleName{};
    std::string text{}; // a field's
    // A field that holds a count, for which a tablet offers its keyboard
    // of digits; a name's field takes letters.
    bool counts = true;
    std::uint64_t value = 0;
    std::uint64_t maximum = 0;
    bool enabled = true;
    bool shown = true;
    friend bool operator==(const LabControl&, const LabControl&) = default;
};

// A row of controls, with the sentence it answers above it (or, on the
// page, before it in the same paragraph).
struct LabControls {
    std::string sentence;
    std::vector<LabControl> controls;
    friend bool operator==(const LabControls&, const LabControls&) = default;
};

using LabSectionContent = std::variant<LabHeading, LabSentences, LabTable, LabPlot, LabControls>;

struct LabSection {
    std::string name;
    LabSectionContent content;
    friend bool operator==(const LabSection&, const LabSection&) = default;
};

// Nothing to draw: no text, no line, no row, no picture, no control shown.
// A front end keeps the place of an empty section and shows nothing there.
[[nodiscard]] bool IsEmpty(const LabSection& section);

struct LabView {
    std::string title; // the window's
    std::vector<LabSection> sections;
    friend bool operator==(const LabView&, const LabView&) = default;
};

// A simulation that has run: its seed and what it found, the running wins
// taken at LabCheckpoints(matches).
struct SimulationRun {
    std::uint64_t seed = 0;
    lab::SimulationResult result;
    friend bool operator==(const SimulationRun&, const SimulationRun&) = default;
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

// What the lab's fields hold, as typed: the flow keeps them, so that a
// front end drawing the lab again puts back what the user wrote.
struct LabFields {
    std::string matches = "10000";
    std::string seed;
    std::string classMatches = "0";
    std::string classWins = "0";
    // Every throw of the class's matches, added up.
    std::string classThrows = "0";
    // The name the class's tally joins the groups under; empty, the next
    // "Grupo N".
    std::string groupName;
    friend bool operator==(const LabFields&, const LabFields&) = default;
};

// The largest count a class's field takes, on every front end: more
// matches than any class plays.
inline constexpr std::uint64_t kLargestCount = 2'147'483'647;

// The class's tally the fields hold, or the sentence that says what is
// wrong with them: a count that is none, or more wins than matches.
[[nodiscard]] std::variant<ClassTally, std::string> ReadClassTally(const LabFields& fields);

// A run as the flow follows it.
struct LabRunState {
    bool running = false;
    std::uint64_t done = 0;
    std::uint64_t matches = 0; // asked for; 0 before any run
    std::string status;        // the last start, end or refusal
    friend bool operator==(const LabRunState&, const LabRunState&) = default;
};

// What the lab's view is computed from.
struct LabFacts {
    lab::MatchOdds odds;
    ClassTally classTally;
    std::optional<SimulationRun> simulation;
    // Absent when the lab runs without a game.
    std::optional<GameTally> game;
    LabFields fields{};
    LabRunState run{};
    // The front end can hand the user a file (the page, by a download).
    bool savesFiles = false;
    WatchState watch{};
    ClassesState classes{};
    // The rule the section "E se mudássemos as regras?" looks at.
    RuleChoice rules = GameRuleChoice();
    // The throws and matches of the game played beside the lab.
    std::optional<ThrowsRecord> gameRecord{};
    // The class's groups, in the order they joined.
    std::vector<lab::GroupTally> groups{};
    // "Apagar a turma" was pressed: the lab asks before it empties the table.
    bool askingToClear = false;
    // The front end can print the lab (on A4, or into a PDF).
    bool prints = false;
};

// The longest run the lab offers, on any front end: a thousand million
// matches take a few minutes on a school computer's cores.
inline constexpr std::uint64_t kMostSimulatedMatches = 1'000'000'000;
// 2^53 - 1: the largest whole number every JSON reader (and the page's
// script) keeps exactly, so a seed read back from a report repeats the run.
inline constexpr std::uint64_t kLargestSeed = (std::uint64_t{1} << 53) - 1;
// The runs the lab's fields take: from a single match, as the command line
// does, so that the same number and seed give the same numbers everywhere.
inline constexpr CountField kSimulatedMatchesField{TextId("Partidas a simular"), 1, kMostSimulatedMatches};
inline constexpr CountField kSeedField{TextId("Semente"), 0, kLargestSeed};

// A seed for a run nobody gave one for, from the system's entropy.
[[nodiscard]] std::uint64_t DrawSeed();

// A run the lab's fields ask for.
struct LabRun {
    std::uint64_t matches = 0;
    std::uint64_t seed = 0;
    friend bool operator==(const LabRun&, const LabRun&) = default;
};

// The run two fields ask for, read as every count is, or the sentence that
// says why there is none.
[[nodiscard]] std::variant<LabRun, std::string> ReadLabRun(std::string_view matches, std::string_view seed);

// What the lab says while a run goes on and when it ends.
[[nodiscard]] std::string RunningText(std::uint64_t matches);
inline constexpr std::string_view kRunFinished = TextId("Simulação acabada.");
inline constexpr std::string_view kRunCancelled = TextId("Simulação cancelada: nada mudou.");

// The running wins the lab needs from a simulation of `matches`: every
// match up to 100, then evenly spaced on a logarithmic axis, every power of
// ten, and the last match.
[[nodiscard]] std::vector<std::uint64_t> LabCheckpoints(std::uint64_t matches);

[[nodiscard]] LabView LabViewOf(const LabFacts& facts, std::string_view decimalSeparator);

// "1 partida", "2 partidas".
[[nodiscard]] std::string MatchesText(std::uint64_t matches);

} // namespace tarvelo::ui
