#include "ui/lab_flow.h"

#include "core/texts.h"

#include "lab/match_odds.h"
#include "ui/lab_csv.h"
#include "ui/lab_names.h"
#include "ui/lab_plot.h"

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
};

} // namespace

LabFlow::LabFlow(LabRunner& runner, GameTallyReader game) : runner_(runner), game_(std::move(game))
{
    facts_.odds = lab::AnalyseMatch();
    facts_.fields.seed = std::to_string(DrawSeed());
    if (game_)
        facts_.game = game_();
}

void LabFlow::ShowOn(LabFrontEnd& frontEnd)
{
    frontEnd_ = &frontEnd;
    facts_.savesFiles = frontEnd.SavesFiles();
    ReadGame();
    Draw();
    // The first thing a user changes.
    frontEnd.Focus(names::kMatches, LabSight::Kept);
}

void LabFlow::OnPress(std::string_view button)
{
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
    Draw();
    frontEnd_->Focus(names::kCancel, LabSight::Kept);
    frontEnd_->Announce(state.status);
    runner_.Start(run, *this);
}

void LabFlow::UseGame()
{
    ReadGame();
    if (!facts_.game || facts_.game->tally.matches == 0)
        return;
    facts_.fields.classMatches = std::to_string(facts_.game->tally.matches);
    facts_.fields.classWins = std::to_string(facts_.game->tally.player1Wins);
    ReadClassFields();
    Draw();
    // What the tally says, in sight and read out where the focus lands.
    frontEnd_->Focus(names::kClassLines, LabSight::Kept);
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
    if (read == facts_.game)
        return false;
    facts_.game = std::move(read);
    return true;
}

void LabFlow::Draw()
{
    if (frontEnd_)
        frontEnd_->Draw(LabViewOf(facts_, frontEnd_->DecimalSeparator()));
}

} // namespace tarvelo::ui
