// The lab's watched matches as the lab's flow runs them: each button's
// step, and the ticks that throw by themselves at the chosen pace.
#pragma once

#include "ui/lab_ticker.h"
#include "ui/watch_state.h"

#include <functional>
#include <string_view>

namespace tarvelo::ui {

// What a press did.
enum class WatchStep {
    NotOurs, // the button is none of the watched matches'
    Changed, // the matches or their pace changed
    Thrown,  // thrown as the user asked: what it did is worth saying
};

class WatchFlow final : public LabTicks {
public:
    // ticked: the matches moved on by themselves.
    WatchFlow(LabTicker& ticker, WatchState& state, std::function<void()> ticked);

    // seedText: the lab's seed field, which a first throw and a restart read.
    WatchStep OnPress(std::string_view button, std::string_view seedText);
    void OnTick() override;

private:
    // Whether there are matches to throw, made from the seed if need be.
    bool Ready(std::string_view seedText);
    void Restart(std::string_view seedText);
    void Pause();

    LabTicker& ticker_;
    WatchState& state_;
    std::function<void()> ticked_;
};

} // namespace tarvelo::ui
