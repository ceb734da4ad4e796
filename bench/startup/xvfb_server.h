// An X server of the benchmark's own, so the start-up figures never depend on
// the desktop it runs on and never disturb it.
#pragma once

#include <string>
#include <sys/types.h>

namespace tarvelo::bench {

class XvfbServer {
public:
    // Starts Xvfb on the first free display and waits until it accepts
    // clients. Throws std::runtime_error when it does not come up.
    XvfbServer();
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // ":N", for DISPLAY.
    [[nodiscard]] const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

} // namespace tarvelo::bench
