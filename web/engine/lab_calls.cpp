// What the page's lab calls: the lab's flow, run in the page's lab engine
// and drawn by the page (WebLab), with each request the page reports, the
// game's tally the page hands over, and a simulation's reports from the
// worker it runs in. The worker's own engine answers tarvelo_lab_simulate,
// which runs in order on the calling thread.
#include "lab/simulation.h"
#include "ui/lab_flow.h"
#include "ui/lab_names.h"
#include "ui/lab_view.h"
#include "web/engine/lab_json.h"
#include "web/engine/page_text.h"

#include <emscripten.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

// The page's side of the lab: the lab's panel and the worker a run goes to.
EM_JS(void, lab_draw, (const char* view), { Module.page.labDraw(JSON.parse(UTF8ToString(view))); });
EM_JS(void, lab_show_progress, (double done, double matches), { Module.page.labShowProgress(done, matches); });
EM_JS(void, lab_focus, (const char* name, int atTop), { Module.page.labFocus(UTF8ToString(name), atTop !== 0); });
EM_JS(void, lab_save, (const char* name, const char* type, const char* text, int png), {
    Module.page.labSave({ name: UTF8ToString(name), type: UTF8ToString(type), text: UTF8ToString(text),
                          png: png !== 0 });
});
EM_JS(void, lab_start, (double matches, double seed), { Module.page.labStart(matches, seed); });
EM_JS(void, lab_cancel, (), { Module.page.labCancel(); });
// In the worker: the matches played so far, to whoever started the run.
EM_JS(void, lab_progress, (double done), {
    if (Module.page.labProgress)
        Module.page.labProgress(done);
});

namespace {

using namespace tarvelo;

// The page's panel as the lab's flow drives it. A screen reader hears the
// status line by itself: the page marks it as one.
class WebLab final : public ui::LabFrontEnd, public ui::LabRunner {
public:
    void Draw(const ui::LabView& view) override { lab_draw(web::LabViewJson(view).c_str()); }
    void ShowProgress(std::uint64_t done, std::uint64_t matches) override
    {
        lab_show_progress(static_cast<double>(done), static_cast<double>(matches));
    }
    void Focus(std::string_view name, ui::LabSight sight) override
    {
        lab_focus(std::string(name).c_str(), sight == ui::LabSight::AtTop);
    }
    void Announce(const std::string&) override {}
    void Save(const ui::LabFile& file) override
    {
        lab_save(file.name.c_str(), file.mediaType.c_str(), file.text.c_str(), file.drawnAsPng);
    }
    [[nodiscard]] bool SavesFiles() const override { return true; }
    [[nodiscard]] std::string DecimalSeparator() const override { return separator; }

    // A seed fits a script's number exactly: no seed passes 2^53.
    void Start(const ui::LabRun& run, ui::LabRunReports& reports) override
    {
        reports_ = &reports;
        lab_start(static_cast<double>(run.matches), static_cast<double>(run.seed));
    }
    void Cancel() override { lab_cancel(); }
    [[nodiscard]] ui::LabRunReports& Reports() const { return *reports_; }

    std::string separator = ".";
    // What the page last handed over of the game it plays; nothing before
    // its game has started.
    std::optional<ui::GameTally> game;

private:
    ui::LabRunReports* reports_ = nullptr;
};

WebLab& Lab()
{
    static WebLab lab;
    return lab;
}

ui::LabFlow& Flow()
{
    static ui::LabFlow flow(Lab(), [] { return Lab().game.value_or(ui::GameTally{}); });
    return flow;
}

} // namespace

extern "C" {

// Shows the lab, its numbers with the browser language's separator.
EMSCRIPTEN_KEEPALIVE void tarvelo_lab_show(const char* decimalSeparator)
{
    Lab().separator = decimalSeparator;
    Flow().ShowOn(Lab());
}

EMSCRIPTEN_KEEPALIVE void tarvelo_lab_press(const char* button)
{
    Flow().OnPress(button);
}

EMSCRIPTEN_KEEPALIVE void tarvelo_lab_edit(const char* control, const char* text)
{
    Flow().OnEdit(control, text);
}

EMSCRIPTEN_KEEPALIVE void tarvelo_lab_enter(const char* field)
{
    Flow().OnEnter(field);
}

// A run a link asks for: its matches, and its seed unless that is empty,
// put in the fields and run, as if typed and asked for.
EMSCRIPTEN_KEEPALIVE void tarvelo_lab_run_asked(const char* matches, const char* seed)
{
    namespace names = tarvelo::ui::lab_window;
    Flow().OnEdit(names::kMatches, matches);
    if (*seed != '\0')
        Flow().OnEdit(names::kSeed, seed);
    Flow().OnPress(names::kRun);
}

// The game's tally as tarvelo_game_tally gave it (hasGame: once the game
// has started), looked at again.
EMSCRIPTEN_KEEPALIVE void tarvelo_lab_game_tally(int hasGame, double matches, double player1Wins,
                                                 const char* player1Name)
{
    if (hasGame)
        Lab().game = ui::GameTally{{static_cast<std::uint64_t>(matches), static_cast<std::uint64_t>(player1Wins)},
                                   player1Name};
    else
        Lab().game.reset();
    Flow().OnLookAgain();
}

EMSCRIPTEN_KEEPALIVE void tarvelo_lab_run_progress(double done)
{
    Flow().OnRunProgress(static_cast<std::uint64_t>(done));
}

// The worker's numbers (RunNumbers), or "" for a run that was cancelled or
// failed.
EMSCRIPTEN_KEEPALIVE void tarvelo_lab_run_ended(const char* numbers)
{
    Lab().Reports().OnRunEnded(web::ReadRunNumbers(numbers));
}

// In the worker: the run, as RunNumbers writes it.
EMSCRIPTEN_KEEPALIVE const char* tarvelo_lab_simulate(double matches, double seed)
{
    const auto count = static_cast<std::uint64_t>(matches);
    auto result = lab::Simulate({.matches = count,
                                 .seed = static_cast<std::uint64_t>(seed),
                                 .threads = 1,
                                 .checkpoints = ui::LabCheckpoints(count),
                                 .cancel = nullptr,
                                 .progress = [](std::uint64_t done) { lab_progress(static_cast<double>(done)); }});
    return tarvelo::web::KeptForThePage(
        tarvelo::web::RunNumbers({static_cast<std::uint64_t>(seed), std::move(*result)}));
}

} // extern "C"
