/*
 * Turns SIGINT and SIGTERM into a flag that other code can poll for as long as an InterruptFlag
 * lives. The handler and the object share file-level state, since a signal handler is given no
 * object, so two of them must not overlap.
 */
#include "cli/interrupt_flag.h"

#include <csignal>
#include <cstddef>
#include <iterator>

namespace tarvelo::cli {
namespace {

// Lock-free, so a signal handler may set them.
std::atomic<bool> interrupted{false};
std::atomic<int> firstSignal{0};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

constexpr int kSignals[] = {SIGINT, SIGTERM};
struct sigaction previous[std::size(kSignals)];

void OnInterrupt(int signal)
{
    int none = 0;
    // Swaps only from 0, so SIGINT followed by SIGTERM still reports SIGINT.
    firstSignal.compare_exchange_strong(none, signal, std::memory_order_relaxed);
    interrupted.store(true, std::memory_order_relaxed);
}

} // namespace

InterruptFlag::InterruptFlag()
{
    // Cleared before the handlers go in, or an early signal would be lost.
    interrupted = false;
    firstSignal = 0;
    struct sigaction action {};
    action.sa_handler = &OnInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &action, &previous[i]);
}

InterruptFlag::~InterruptFlag()
{
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &previous[i], nullptr);
}

const std::atomic<bool>& InterruptFlag::raised() const
{
    return interrupted;
}

int InterruptFlag::signal() const
{
    return firstSignal.load(std::memory_order_relaxed);
}

} // namespace tarvelo::cli
