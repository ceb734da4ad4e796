// What the page's lab calls: the lab's flow, run in the page's one engine
// beside the game's and drawn by the page (WebLab), with each request the
// page reports and a simulation's reports from the worker it runs in; it
// reads the game's tally itself, and looks again as each of the game's
// matches ends. A simulation is played in parts, each in a worker of the
// page's whose own engine plays it in order on its thread
// (tarvelo_lab_simulate_part); the engine of the first worker joins them
// in block order (tarvelo_lab_join_parts), so the numbers are one worker's.
#include "lab/simulation.h"
#include "ui/lab_flow.h"
#include "ui/lab_names.h"
#include "ui/lab_view.h"
#include "web/engine/game_in_page.h"
#include "web/engine/lab_json.h"
#include "web/engine/page_text.h"
#include "web/engine/simulation_part_text.h"

#include <emscripten.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The page's side of the lab: the lab's panel and the worker a run goes to.
EM_JS(void, lab_draw, (const char* view), { Module.page.labDraw(JSON.parse(UTF8ToString(view))); });
EM_JS(void, lab_show_progress, (double done, double matches), { Module.page.labShowProgress(done, matches); });
EM_JS(void, lab_focus, (const char* name, int atTop), { Module.page.labFocus(UTF8ToString(name), atTop !== 0); });
// The text decoded whole: UTF8ToString would drop a CSV's byte-order mark.
EM_JS(void, lab_save, (const char* name, const char* type, const char* text, double size, int png), {
    const whole = new TextDecoder('utf-8', { ignoreBOM: true }).decode(HEAPU8.subarray(text, text + size));
    Module.page.labSave({ name: UTF8ToString(name), type: UTF8ToString(type), text: whole, png: png !== 0 });
});
EM_JS(void, lab_start, (double matches, double seed), { Module.page.labStart(matches, seed); });
EM_JS(void, lab_cancel, (), { Module.page.labCancel(); });
// The clock of the watched matches: a tick each `every` milliseconds, or
// each frame the browser draws for 0, until stopped.
EM_JS(void, lab_tick_every, (double every), { Module.page.labTickEvery(every); });
EM_JS(void, lab_tick_stop, (), { Module.page.labTickStop(); });
EM_JS(void, lab_print, (), { Module.page.labPrint(); });
// The class's groups as the page keeps them, between reloads.
EM_JS(int, lab_kept_size, (), { return lengthBytesUTF8(Module.page.labKept()); });
EM_JS(void, lab_kept_copy, (char* into, int size), { stringToUTF8(Module.page.labKept(), into, size); });
EM_JS(void, lab_keep, (const char* text), { Module.page.labKeep(UTF8ToString(text)); });
// In the worker: the matches played so far, to whoever started the run.
EM_JS(void, lab_progress, (double done), {
    if (Module.page.labProgress)
        Module.page.labProgress(done);
});

namespace {

using namespace tarvelo;

// The run the lab asked for, played in order on the calling thread (a
// worker of the page's), the plot's checkpoints among them.
lab::SimulationRequest RunRequest(double matches, double seed)
{
    const auto count = static_cast<std::uint64_t>(matches);
    return {.matches = count,
            .seed = static_cast<std::uint64_t>(seed),
            .threads = 1,
            .checkpoints = ui::LabCheckpoints(count),
            .cancel = nullptr,
            .progress = [](std::uint64_t done) { lab_progress(static_cast<double>(done)); }};
}

// The page's panel as the lab's flow drives it. A screen reader hears the
// status line by itself: the page marks it as one.
class WebLab final : public ui::LabFrontEnd, public ui::LabRunner, public ui::LabTicker {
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
        lab_save(file.name.c_str(), file.mediaType.c_str(), file.text.c_str(), static_cast<double>(file.text.size()),
                 file.drawnAsPng);
    }
    [[nodiscard]] bool SavesFiles() const override { return true; }
    // Through the browser's own printing, which the page's print style
    // lays out on A4.
    [[nodiscard]] bool Prints() const override { return true; }
    void Print() override { lab_print(); }
    [[nodiscard]] std::string DecimalSeparator() const override { return separator; }

    // A seed fits a script's number exactly: no seed passes 2^53.
    void Start(const ui::LabRun& run, ui::LabRunReports& reports) override
    {
        reports_ = &reports;
        lab_start(static_cast<double>(run.matches), static_cast<double>(run.seed));
    }
    void Cancel() override { lab_cancel(); }
    [[nodiscard]] ui::LabRunReports& Reports() const { return *reports_; }

    void Start(std::chrono::milliseconds every, ui::LabTicks& ticks) override
    {
        ticks_ = &ticks;
        lab_tick_every(static_cast<double>(every.count()));
    }
    void Stop() override { lab_tick_stop(); }
    [[nodiscard]] ui::LabTicks& Ticks() const { return *ticks_; }

    std::string separator = ".";

private:
    ui::LabRunReports* reports_ = nullptr;
    ui::LabTicks* ticks_ = nullptr;
};

// The page keeps the class's groups in the browser's local storage.
class PageGroupsKeeping final : public ui::GroupsKeeping {
public:
    [[nodiscard]] std::string Kept() const override
    {
        const int size = lab_kept_size();
        std::vector<char> kept(static_cast<std::size_t>(size) + 1);
        lab_kept_copy(kept.data(), size + 1);
        return {kept.data(), static_cast<std::size_t>(size)};
    }
    void Keep(const std::string& text) override { lab_keep(text.c_str()); }
};

WebLab& Lab()
{
    static WebLab lab;
    return lab;
}

// The lab's flow is made when the page first calls the lab (it works out
// the exact odds as it is made): a game whose lab is never opened pays
// nothing for it, not even on its first request.
ui::LabFlow* madeFlow = nullptr;

ui::LabFlow& Flow()
{
    static PageGroupsKeeping keeping;
    static ui::LabFlow flow(
        Lab(), Lab(), [] { return web::GameTallyInPage().value_or(ui::GameTally{}); }, &keeping,
        [] { return web::GameRecordInPage(); });
    madeFlow = &flow;
    return flow;
}

} // namespace

void tarvelo::web::GameMatchEnded()
{
    if (madeFlow)
        madeFlow->OnLookAgain();
}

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
// put in the fields as if typed, and run at once when runNow says so.
EMSCRIPTEN_KEEPALIVE void tarvelo_lab_link(const char* matches, const char* seed, int runNow)
{
    namespace names = tarvelo::ui::lab_window;
    Flow().OnEdit(names::kMatches, matches);
    if (*seed != '\0')
        Flow().OnEdit(names::kSeed, seed);
    if (runNow)
        Flow().OnPress(names::kRun);
}

// A tick of the watched matches' clock.
EMSCRIPTEN_KEEPALIVE void tarvelo_lab_tick()
{
    Lab().Ticks().OnTick();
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

// In a worker: one part of `parts` of the run, as tarvelo_lab_join_parts
// reads it back.
EMSCRIPTEN_KEEPALIVE const char* tarvelo_lab_simulate_part(double matches, double seed, double part, double parts)
{
    const lab::SimulationRequest request = RunRequest(matches, seed);
    const auto played = lab::SimulatePart(
        request, lab::PartOfRun(request.matches, static_cast<std::uint64_t>(part), static_cast<std::uint64_t>(parts)));
    return web::KeptForThePage(web::PartText(*played));
}

// In a worker kept ready: one block played and its numbers thrown away, so
// that a browser which compiles code again for speed only once it has run
// hot has done so for the simulation's loop before the first run is asked
// for. The workers share that code, so one of them plays it.
EMSCRIPTEN_KEEPALIVE void tarvelo_lab_warm_up()
{
    (void)lab::SimulatePart(RunRequest(static_cast<double>(lab::kSimulationBlock), 0), {0, 1});
}

// In a worker: the run, as RunNumbers writes it, from the parts every
// worker played, their texts one after the other in block order.
EMSCRIPTEN_KEEPALIVE const char* tarvelo_lab_join_parts(double matches, double seed, const char* parts)
{
    const lab::SimulationRequest request = RunRequest(matches, seed);
    return web::KeptForThePage(
        web::RunNumbers({request.seed, lab::JoinParts(request, web::PartsFromText(parts))}));
}

} // extern "C"
