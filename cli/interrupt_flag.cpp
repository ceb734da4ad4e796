#include "cli/interrupt_flag.h"

#include <csignal>
#include <cstddef>
#include <iterator>

namespace tarvelo::cli {
namespace {

// Lock-free, so a signal handler may set it.
std::atomic<bool> interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free);

constexpr int kSignals[] = {SIGINT, SIGTERM};
struct sigaction previous[std::size(kSignals)];

void OnInterrupt(int)
{
    interrupted.store(true, std::memory_order_relaxed);
}

} // namespace

InterruptFlag::InterruptFlag()
{
    interrupted = false;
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

} // namespace tarvelo::cli
