// What the lab's watched matches hold between two drawings: the matches
// thrown so far, whether they play by themselves, and at what pace.
#pragma once

#include "lab/watched_matches.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

namespace tarvelo::ui {

// The paces a class can watch at, in throws a second, slowest first: from
// one a second, slow enough to say each throw aloud, to one each time the
// screen is drawn (0).
inline constexpr std::array<int, 5> kWatchPaces{1, 2, 5, 10, 0};
inline constexpr std::size_t kFirstWatchPace = 1;

[[nodiscard]] constexpr std::chrono::milliseconds WatchInterval(std::size_t pace)
{
    return std::chrono::milliseconds(kWatchPaces[pace] == 0 ? 0 : 1000 / kWatchPaces[pace]);
}

struct WatchState {
    // Nothing before the first throw.
    std::optional<lab::WatchedMatches> matches;
    bool playing = false;
    std::size_t pace = kFirstWatchPace;
    // Why the seed could not be read, after a throw asked for.
    std::string refusal;
};

} // namespace tarvelo::ui
