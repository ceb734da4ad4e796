// What the page's lab calls: its view for a class's tally (and the tally of
// the game the page is playing), a run's fields read, a simulation with its
// plot and CSV, and the exact odds as CSV. The odds are worked out once, on
// the first call. A simulation is played in parts, each in order on the
// calling thread: the page plays them in workers of its own and joins them.
#include "lab/match_odds.h"
#include "lab/simulation.h"
#include "ui/lab_csv.h"
#include "ui/lab_plot.h"
#include "ui/lab_view.h"
#include "web/engine/lab_json.h"
#include "web/engine/page_text.h"
#include "web/engine/simulation_part_text.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>

// The matches played so far, to whoever started the run.
EM_JS(void, lab_progress, (double done), {
    if (Module.page.labProgress)
        Module.page.labProgress(done);
});

namespace {

using namespace tarvelo;

const lab::MatchOdds& Odds()
{
    static const lab::MatchOdds odds = lab::AnalyseMatch();
    return odds;
}

// The page's fields may hold anything: wins are clamped to the matches.
ui::ClassTally Tally(double matches, double player1Wins)
{
    const auto whole = [](double value) { return value > 0 ? static_cast<std::uint64_t>(value) : std::uint64_t{0}; };
    return {whole(matches), std::min(whole(player1Wins), whole(matches))};
}

// The run the page's fields ask for, as tarvelo_lab_read_run accepted
// them: its matches played in order on the calling thread (a worker of the
// page's), the plot's checkpoints among them.
lab::SimulationRequest RunRequest(const char* matches, const char* seed)
{
    const ui::LabRun run = std::get<ui::LabRun>(ui::ReadLabRun(matches, seed));
    return {.matches = run.matches,
            .seed = run.seed,
            .threads = 1,
            .checkpoints = ui::LabCheckpoints(run.matches),
            .cancel = nullptr,
            .progress = [](std::uint64_t done) { lab_progress(static_cast<double>(done)); }};
}

} // namespace

extern "C" {

// The lab's view for the class's fields and, when the page plays a game
// (hasGame), that game's tally as tarvelo_game_tally gave it.
EMSCRIPTEN_KEEPALIVE const char* tarvelo_lab_view(double matches, double player1Wins, int hasGame, double gameMatches,
                                                  double gameWins, const char* player1Name,
                                                  const char* decimalSeparator)
{
    std::optional<ui::GameTally> game;
    if (hasGame)
        game = ui::GameTally{Tally(gameMatches, gameWins), player1Name};
    return web::KeptForThePage(web::LabViewJson(
        ui::LabViewOf({Odds(), Tally(matches, player1Wins), std::nullopt, std::move(game)}, decimalSeparator)));
}

EMSCRIPTEN_KEEPALIVE const char* tarvelo_lab_analysis_csv(const char* decimalSeparator)
{
    return web::KeptForThePage(ui::AnalysisCsv(Odds(), decimalSeparator));
}

// {"matches", "seed" (as text: a seed may pass 2^53 in no script), "running",
// "finished", "cancelled"} or {"refusal"}.
EMSCRIPTEN_KEEPALIVE const char* tarvelo_lab_read_run(const char* matches, const char* seed)
{
    const auto asked = ui::ReadLabRun(matches, seed);
    ui::JsonWriter json;
    json.BeginObject();
    if (const auto* refusal = std::get_if<std::string>(&asked)) {
        json.Field("refusal", *refusal);
    } else {
        const ui::LabRun run = std::get<ui::LabRun>(asked);
        json.Field("matches", static_cast<double>(run.matches))
            .Field("seed", std::to_string(run.seed))
            .Field("running", ui::RunningText(run.matches))
            .Field("finished", ui::kRunFinished)
            .Field("cancelled", ui::kRunCancelled);
    }
    return web::KeptForThePage(json.EndObject().Text());
}

// One part of `parts` of a run, as tarvelo_lab_simulation_result reads it
// back: each of the page's workers plays one. The fields as
// tarvelo_lab_read_run accepted them.
EMSCRIPTEN_KEEPALIVE const char* tarvelo_lab_simulate_part(const char* matches, const char* seed, double part,
                                                           double parts)
{
    const lab::SimulationRequest request = RunRequest(matches, seed);
    const auto played = lab::SimulatePart(
        request, lab::PartOfRun(request.matches, static_cast<std::uint64_t>(part), static_cast<std::uint64_t>(parts)));
    return web::KeptForThePage(web::PartText(*played));
}

// {"view", "svg", "csv", "player1Wins"}: the lab's view with the run, its
// plot and its numbers for a spreadsheet, from the parts every worker
// played, their texts one after the other in block order.
EMSCRIPTEN_KEEPALIVE const char* tarvelo_lab_simulation_result(const char* matches, const char* seed,
                                                               double classMatches, double classWins,
                                                               const char* decimalSeparator, const char* parts)
{
    const lab::SimulationRequest request = RunRequest(matches, seed);
    const ui::SimulationRun simulation{request.seed, lab::JoinParts(request, web::PartsFromText(parts))};
    const ui::LabView view =
        ui::LabViewOf({Odds(), Tally(classMatches, classWins), simulation, std::nullopt}, decimalSeparator);
    ui::JsonWriter json;
    json.BeginObject().Key("view");
    web::WriteLabView(json, view);
    json.Field("svg", ui::LabPlotSvg(Odds(), simulation, decimalSeparator))
        .Field("csv", ui::SimulationCsv(Odds(), simulation, decimalSeparator))
        .Field("player1Wins", static_cast<double>(simulation.result.tally.player1Wins));
    return web::KeptForThePage(json.EndObject().Text());
}

} // extern "C"
