// The clock of the lab's watched matches, the one part each front end keeps
// its own way (a timer on the desktop, the browser's frames in the page):
// the flow asks for ticks at a pace and plays a throw on each.
#pragma once

#include <chrono>

namespace tarvelo::ui {

// Where the ticks go, on the thread the flow runs on.
class LabTicks {
public:
    virtual ~LabTicks() = default;
    virtual void OnTick() = 0;
};

class LabTicker {
public:
    virtual ~LabTicker() = default;
    // Ticks from now on, one each `every`, or one each time the screen is
    // drawn when `every` is zero, until Stop; a new Start replaces the pace.
    // The first tick comes later, never from inside Start.
    virtual void Start(std::chrono::milliseconds every, LabTicks& ticks) = 0;
    // No tick after this.
    virtual void Stop() = 0;
};

} // namespace tarvelo::ui
