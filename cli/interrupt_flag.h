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
    // The signal that raised the flag first, 0 while none has.
    [[nodiscard]] int signal() const;
};

// The status a run stopped by the signal ends with: 128 + its number, as a
// shell reports a program the signal ended (130 for Ctrl-C, 143 for SIGTERM).
[[nodiscard]] constexpr int InterruptedStatus(int signal)
{
    return 128 + signal;
}

} // namespace tarvelo::cli
