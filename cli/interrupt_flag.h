// Ctrl-C during a long command-line run: instead of killing the process
// half-way through its output, it raises a flag the run watches.
#pragma once

#include <atomic>

namespace tarvelo::cli {

// While one exists, SIGINT and SIGTERM set its flag; the signals' earlier
// actions come back when it goes. One at a time.
class InterruptFlag {
public:
    InterruptFlag();
    ~InterruptFlag();
    InterruptFlag(const InterruptFlag&) = delete;
    InterruptFlag& operator=(const InterruptFlag&) = delete;

    [[nodiscard]] const std::atomic<bool>& raised() const;
};

} // namespace tarvelo::cli
