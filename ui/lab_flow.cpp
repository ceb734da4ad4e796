#include "ui/lab_flow.h"

#include "core/texts.h"

#include "lab/match_odds.h"
#include "ui/class_groups_texts.h"
#include "ui/class_groups_view.h"
#include "ui/classes_flow.h"
#include "ui/classes_view.h"
#include "core/texts.h"
#include "ui/lab_csv.h"
#include "ui/lab_names.h"
#include "ui/lab_plot.h"
#include "ui/name_in_sentence.h"
#include "ui/watch_view.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <variant>

namespace tarvelo::ui {
namespace {

namespace names = lab_window;

// Each field's text, by the field's name.
struct FieldOf {
    const char* name;
    std::string LabFields::*text;
};
constexpr FieldOf kFields[] = {
    {names::kMatches, &LabFields::matches},
    {names::kSeed, &LabFields::seed},
    {names::kClassMatches, &LabFields::classMatches},
    {names::kClassWins, &LabFields::classWins},
    {names::kClassThrows, &LabFields::classThrows},
    {names::kGroupName, &LabFields::groupName},
};

} // namespace

LabFlow::LabFlow(LabRunner& runner, LabTicker& ticker, GameTallyReader game, GroupsKeeping* keeping,
                 GameRecordReader record)
    : runner_(runner), game_(std::move(game)), keeping_(keeping), record_(std::move(record)),
      watch_(ticker, facts_.watch, [this] { Draw(); })
{
    if (keeping_)
        facts_.groups = GroupsOfText(keeping_->Kept());
    facts_.odds = lab::AnalyseMatch();
    facts_.fields.seed = std::to_string(DrawSeed());
    if (game_)
        facts_.game = game_();
}

void LabFlow::ShowOn(LabFrontEnd& frontEnd)
{
    frontEnd_ = &frontEnd;
    facts_.savesFiles = frontEnd.SavesFiles();
    facts_.prints = frontEnd.Prints();
    ReadGame();
    Draw();
    // The first thing a user changes.
    frontEnd.Focus(names::kMatches, LabSight::Kept);
}

void LabFlow::OnPress(std::string_view button)
{
    if (PressNewerSection(button))
        return;
    // The rules' section, with the seed of the lab's own run.
    if (PressRuleButton(facts_.rules, button, facts_.fields.seed)) {
        Draw();
        return;
    }
    const std::string separator = frontEnd_->DecimalSeparator();
    if (button == names::kRun)
        Run();
    else if (button == names::kCancel)
        OnCancel();
    else if (button == names::kDrawSeed) {
        facts_.fields.seed = std::to_string(DrawSeed());
        Draw();
    } else if (button == names::kUseGame)
        UseGame();
    else if (button == names::kAddGroup)
        AddGroup();
    else if (const auto row = GroupRemovedBy(button))
        RemoveGroup(*row);
    else if (button == names::kClear)
        AskToClear(true);
    else if (button == names::kClearKeep)
        AskToClear(false);
    else if (button == names::kClearConfirm)
        ClearGroups();
    else if (button == names::kPrint && frontEnd_->Prints())
        frontEnd_->Print();
    else if (button == names::kSaveOdds)
        Save({"tarvelo-probabilidades.csv", "text/csv;charset=utf-8", AnalysisCsv(facts_.odds, separator)});
    else if (button == names::kSaveRunCsv && facts_.simulation)
        Save({"tarvelo-simulacao.csv", "text/csv;charset=utf-8",
              SimulationCsv(facts_.odds, *facts_.simulation, separator)});
    else if (button == names::kSavePlotSvg && facts_.simulation)
        Save({"tarvelo-grafico.svg", "image/svg+xml", LabPlotSvg(facts_.odds, *facts_.simulation, separator)});
    else if (button == names::kSavePlotPng && facts_.simulation)
        Save({"tarvelo-grafico.png", "image/png", LabPlotSvg(facts_.odds, *facts_.simulation, separator), true});
    for (const lab_window::QuickMatches& quick : lab_window::kQuickMatches) {
        if (button == quick.name) {
            facts_.fields.matches = quick.matches;
            Draw();
        }
    }
}

void LabFlow::OnEdit(std::string_view control, std::string_view text)
{
    if (EditClasses(facts_.classes, control, text))
        return Draw();
    if (EditRuleField(facts_.rules, control, text)) {
        Draw();
        return;
    }
    for (const FieldOf& field : kFields) {
        if (control != field.name || facts_.fields.*field.text == text)
            continue;
        facts_.fields.*field.text = std::string(text);
        ReadClassFields();
        Draw();
    }
}

void LabFlow::OnEnter(std::string_view field)
{
    // A run starts on Enter in its own fields, never as a field is left: a
    // keyboard user goes from the matches to the seed before running.
    if (field == names::kMatches || field == names::kSeed)
        Run();
}

void LabFlow::OnCancel()
{
    if (facts_.run.running)
        runner_.Cancel();
}

void LabFlow::OnLookAgain()
{
    // Before the lab is first shown there is nothing to draw again: it
    // reads the game as it opens.
    if (ReadGame() && frontEnd_)
        Draw();
}

void LabFlow::OnRunProgress(std::uint64_t done)
{
    if (!facts_.run.running)
        return;
    facts_.run.done = done;
    frontEnd_->ShowProgress(done, facts_.run.matches);
}

void LabFlow::OnRunEnded(std::optional<SimulationRun> run)
{
    LabRunState& state = facts_.run;
    state.running = false;
    const bool finished = run.has_value();
    if (finished) {
        facts_.simulation = std::move(run);
        state.done = state.matches;
        state.status = Text(kRunFinished);
    } else {
        state.done = 0;
        state.status = Text(kRunCancelled);
    }
    Draw();
    frontEnd_->Announce(state.status);
    // What the run found, in sight below its buttons.
    frontEnd_->Focus(names::kRun, finished ? LabSight::AtTop : LabSight::Kept);
}

void LabFlow::Run()
{
    LabRunState& state = facts_.run;
    if (state.running)
        return;
    const auto asked = ReadLabRun(facts_.fields.matches, facts_.fields.seed);
    if (const auto* refusal = std::get_if<std::string>(&asked)) {
        state.status = *refusal;
        Draw();
        frontEnd_->Announce(state.status);
        frontEnd_->Focus(names::kMatches, LabSight::Kept);
        return;
    }
    const LabRun run = std::get<LabRun>(asked);
    state = {.running = true, .done = 0, .matches = run.matches, .status = RunningText(run.matches)};
    // Started first, so that the run plays while the window is drawn: its
    // reports come later, never from inside Start.
    runner_.Start(run, *this);
    Draw();
    frontEnd_->Focus(names::kCancel, LabSight::Kept);
    frontEnd_->Announce(state.status);
}

void LabFlow::UseGame()
{
    ReadGame();
    if (!facts_.game || facts_.game->tally.matches == 0)
        return;
    facts_.fields.classMatches = std::to_string(facts_.game->tally.matches);
    facts_.fields.classWins = std::to_string(facts_.game->tally.player1Wins);
    ReadClassFields();
    // This game's row, brought up to date as often as it is used.
    facts_.groups = WithGroup(std::move(facts_.groups), {Text(class_groups_texts::kGameGroup),
                                                         facts_.game->tally.matches, facts_.game->tally.player1Wins});
    KeepGroups();
    Draw();
    // What the tally says, in sight and read out where the focus lands.
    frontEnd_->Focus(names::kClassLines, LabSight::Kept);
}

void LabFlow::AddGroup()
{
    const auto read = ReadClassTally(facts_.fields);
    if (const auto* refusal = std::get_if<std::string>(&read)) {
        frontEnd_->Announce(*refusal);
        frontEnd_->Focus(names::kClassMatches, LabSight::Kept);
        return;
    }
    const ClassTally tally = std::get<ClassTally>(read);
    const std::string name = facts_.fields.groupName.empty() ? NextGroupName(facts_.groups) : facts_.fields.groupName;
    facts_.groups = WithGroup(std::move(facts_.groups), {name, tally.matches, tally.player1Wins});
    // The next group's name is the next group's to type.
    facts_.fields.groupName.clear();
    KeepGroups();
    Draw();
    frontEnd_->Announce(Filled(Text(class_groups_texts::kGroupAdded),
                               {{"grupo", NameInSentence(name)}, {"partidas", MatchesText(tally.matches)}}));
    frontEnd_->Focus(names::kPooledLines, LabSight::Kept);
}

void LabFlow::RemoveGroup(std::size_t row)
{
    if (row >= facts_.groups.size())
        return;
    const std::string name = facts_.groups[row].name;
    facts_.groups.erase(facts_.groups.begin() + static_cast<std::ptrdiff_t>(row));
    KeepGroups();
    Draw();
    frontEnd_->Announce(Filled(Text(class_groups_texts::kGroupRemoved), {{"grupo", NameInSentence(name)}}));
    // The focus stays in the row of buttons, on the next group's or, after
    // the last group's, on the field the next group is typed into.
    if (facts_.groups.empty())
        frontEnd_->Focus(names::kGroupName, LabSight::Kept);
    else
        frontEnd_->Focus(RemoveGroupButton(std::min(row, facts_.groups.size() - 1)), LabSight::Kept);
}

void LabFlow::AskToClear(bool asking)
{
    if (asking && facts_.groups.empty())
        return;
    facts_.askingToClear = asking;
    Draw();
    // Asked, the focus waits on the answer that loses nothing.
    frontEnd_->Focus(asking ? names::kClearKeep : names::kClear, LabSight::Kept);
}

void LabFlow::ClearGroups()
{
    if (!facts_.askingToClear)
        return;
    facts_.askingToClear = false;
    facts_.groups.clear();
    KeepGroups();
    Draw();
    frontEnd_->Announce(Text(class_groups_texts::kCleared));
    frontEnd_->Focus(names::kGroupName, LabSight::Kept);
}

void LabFlow::KeepGroups()
{
    if (keeping_)
        keeping_->Keep(GroupsText(facts_.groups));
}

void LabFlow::Save(LabFile file)
{
    if (frontEnd_->SavesFiles())
        frontEnd_->Save(file);
}

void LabFlow::ReadClassFields()
{
    // Fields that hold no tally count nothing; the view says why.
    const auto read = ReadClassTally(facts_.fields);
    const auto* tally = std::get_if<ClassTally>(&read);
    facts_.classTally = tally ? *tally : ClassTally{};
}

bool LabFlow::ReadGame()
{
    if (!game_)
        return false;
    // Drawn again only when a match has ended since the last look.
    GameTally read = game_();
    std::optional<ThrowsRecord> record = record_ ? std::optional(record_()) : std::nullopt;
    if (read == facts_.game && record == facts_.gameRecord)
        return false;
    facts_.game = std::move(read);
    facts_.gameRecord = record;
    return true;
}

bool LabFlow::PressNewerSection(std::string_view button)
{
    const WatchStep step = watch_.OnPress(button, facts_.fields.seed);
    if (step != WatchStep::NotOurs) {
        Draw();
        // What the throw did, said at once: the focus stays on its button.
        if (step == WatchStep::Thrown) {
            const std::vector<std::string> lines = WatchLines(facts_.watch, facts_.odds, frontEnd_->DecimalSeparator());
            std::string said;
            for (const std::string& line : lines)
                said += (said.empty() ? "" : " ") + line;
            frontEnd_->Announce(said);
        }
        return true;
    }
    if (!PressClasses(facts_.classes, button, facts_.fields.seed, OurClass(facts_).matches))
        return false;
    Draw();
    // What the classes found, in sight and read out where the focus lands.
    if (button == names::kClassesRun)
        frontEnd_->Focus(names::kClassesLines, LabSight::Kept);
    return true;
}

void LabFlow::Draw()
{
    if (frontEnd_)
        frontEnd_->Draw(LabViewOf(facts_, frontEnd_->DecimalSeparator()));
}

} // namespace tarvelo::ui
