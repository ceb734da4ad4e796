// Many matches of any rule the lab offers (core/game_rule.h), played as the
// game's own simulation plays its rule: the same blocks, each thrown with
// the same dice seeded from the run's seed and the block's index, so the
// game's rule gives the very figures of lab/simulation.h, and one seed the
// same figures on any number of threads.
#pragma once

#include "core/game_rule.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

namespace tarvelo::lab {

struct RuleTally {
    std::uint64_t matches = 0;
    std::uint64_t player1Wins = 0;
    std::uint64_t player2Wins = 0;
    std::uint64_t draws = 0;
    std::uint64_t throws = 0; // summed over all matches
    std::uint64_t reserveHandedOut = 0;
    // Matches by how many throws they lasted, from none up to the longest
    // match of the rule.
    std::vector<std::uint64_t> matchesByThrows;

    RuleTally& operator+=(const RuleTally& other);
    friend bool operator==(const RuleTally&, const RuleTally&) = default;
};

struct RuleSimulationRequest {
    GameRule rule;
    std::uint64_t matches = 0;
    std::uint64_t seed = 0;
    unsigned threads = 0; // 0: one per core
    // Set from anywhere to stop the run.
    const std::atomic<bool>* cancel = nullptr;
};

// Nothing when the run was cancelled. Throws std::invalid_argument for a
// rule outside WithinOfferedRules.
[[nodiscard]] std::optional<RuleTally> SimulateRule(const RuleSimulationRequest& request);

} // namespace tarvelo::lab
