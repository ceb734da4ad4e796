// One measured start of a windowed program: the time from exec until its
// first top-level window is mapped and until it is first drawn, and its peak
// memory once it has settled.
#pragma once

#include <chrono>
#include <string>
#include <vector>

struct xcb_connection_t;

namespace tarvelo::bench {

struct StartFigures {
    double mapMilliseconds = 0;    // exec to the MapNotify of its first top-level window
    double drawnMilliseconds = 0;  // exec to the first drawing in that window
    long peakKiB = 0;              // VmHWM once the window has settled
    bool exitedCleanly = false;    // exit status 0 within a grace time of SIGTERM
};

// Watches the root window of one X display for windows being created and
// mapped, and those windows for drawing, so no window manager or toolkit of
// the measured program is in the way.
class StartWatcher {
public:
    // Throws std::runtime_error when the display cannot be reached.
    explicit StartWatcher(const std::string& display);
    ~StartWatcher();
    StartWatcher(const StartWatcher&) = delete;
    StartWatcher& operator=(const StartWatcher&) = delete;

    // Runs program with exactly this environment, waits for its window to
    // be drawn, waits settle more, reads its peak memory and ends it. Throws
    // std::runtime_error when it cannot be started or draws no window.
    [[nodiscard]] StartFigures Measure(const std::string& program,
                                       const std::vector<std::string>& environment,
                                       std::chrono::milliseconds settle);

private:
    [[nodiscard]] bool IsOwnedBy(unsigned window, int pid);

    xcb_connection_t* connection_ = nullptr;
    unsigned root_ = 0;
    unsigned pidAtom_ = 0;
    unsigned damageNotify_ = 0;
};

} // namespace tarvelo::bench
