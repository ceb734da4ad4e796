/*
 * Runs the watched matches from button presses and ticks. A press changes the shared WatchState
 * and starts or stops the ticker, and its result tells the caller what happened; a tick throws
 * once and reports through the callback. Matches are made from the seed when first needed, and a
 * refused seed leaves its reason in the state.
 */
#include "ui/watch_flow.h"

#include "ui/lab_names.h"
#include "ui/lab_view.h"

#include <utility>
#include <variant>

namespace tarvelo::ui {
namespace {

namespace names = lab_window;

} // namespace

WatchFlow::WatchFlow(LabTicker& ticker, WatchState& state, std::function<void()> ticked)
    : ticker_(ticker), state_(state), ticked_(std::move(ticked))
{
}

WatchStep WatchFlow::OnPress(std::string_view button, std::string_view seedText)
{
    if (button == names::kWatchPlay) {
        if (state_.playing) {
            Pause();
        } else if (Ready(seedText)) {
            state_.playing = true;
            ticker_.Start(WatchInterval(state_.pace), *this);
        }
        return WatchStep::Changed;
    }
    if (button == names::kWatchThrow || button == names::kWatchMatch) {
        // A step of one's own stops the matches playing by themselves.
        Pause();
        // A refused seed throws nothing, but the refusal in the state is new and has to be shown.
        if (!Ready(seedText))
            return WatchStep::Changed;
        if (button == names::kWatchThrow)
            (void)state_.matches->Throw();
        else
            state_.matches->PlayMatch();
        return WatchStep::Thrown;
    }
    if (button == names::kWatchSlower || button == names::kWatchFaster) {
        const bool faster = button == names::kWatchFaster;
        // The pace stays between 0 and the last of kWatchPaces; a press at either end leaves it as
        // it is.
        if (faster ? state_.pace + 1 < kWatchPaces.size() : state_.pace > 0)
            state_.pace = faster ? state_.pace + 1 : state_.pace - 1;
        if (state_.playing)
            ticker_.Start(WatchInterval(state_.pace), *this);
        return WatchStep::Changed;
    }
    if (button == names::kWatchRestart) {
        // Pausing comes first: a refused seed empties the matches, and a tick would then have none
        // to throw.
        Pause();
        Restart(seedText);
        return WatchStep::Changed;
    }
    return WatchStep::NotOurs;
}

void WatchFlow::OnTick()
{
    // A tick that still arrives after a pause is dropped. Playing is set here just once Ready has
    // said there are matches.
    if (!state_.playing)
        return;
    (void)state_.matches->Throw();
    ticked_();
}

bool WatchFlow::Ready(std::string_view seedText)
{
    // Matches already there are kept, so an edited seed counts from the next restart.
    if (!state_.matches)
        Restart(seedText);
    return state_.matches.has_value();
}

void WatchFlow::Restart(std::string_view seedText)
{
    // Read as a run's seed is, so that the same text gives the same matches.
    const auto read = ReadLabRun("1", seedText);
    if (const auto* refusal = std::get_if<std::string>(&read)) {
        state_.refusal = *refusal;
        state_.matches.reset();
        return;
    }
    state_.refusal.clear();
    state_.matches.emplace(std::get<LabRun>(read).seed);
}

void WatchFlow::Pause()
{
    if (!state_.playing)
        return;
    state_.playing = false;
    ticker_.Stop();
}

} // namespace tarvelo::ui
