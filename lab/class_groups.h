// The class's matches, played in groups: what each group's tally says about
// fairness and what the whole class's, pooled, says. A small group's
// interval is wide and takes in 50 % as well as the exact chance; the
// pooled one, narrower, closes in on the exact chance.
#pragma once

#include "lab/tally_verdict.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tarvelo::lab {

// One group's matches: its name and the first player's wins.
struct GroupTally {
    std::string name;
    std::uint64_t matches = 0;
    std::uint64_t player1Wins = 0;
    friend bool operator==(const GroupTally&, const GroupTally&) = default;
};

// Which way a tally leans from a fair game: only once 50 % lies outside its
// interval does it lean at all.
enum class Leaning : std::uint8_t {
    NoMatches,      // nothing to judge yet
    LikeFair,       // 50 % lies inside: not told apart from a fair game
    FirstWinsMore,  // the whole interval above 50 %
    SecondWinsMore, // the whole interval below 50 %
};

struct GroupJudgement {
    GroupTally tally;
    // Absent for a group of no matches.
    std::optional<TallyVerdict> verdict;
    bool exactInside = false; // the exact chance lies inside the interval
    Leaning leaning = Leaning::NoMatches;
};

struct ClassJudgement {
    std::vector<GroupJudgement> groups;
    GroupJudgement pooled; // every group's matches added up
};

// The groups' matches and wins added up, under `name`. Throws
// std::invalid_argument for a group with more wins than matches.
[[nodiscard]] GroupTally PooledTally(std::span<const GroupTally> groups, std::string name);

// One tally judged against a fair game and against the exact chance.
[[nodiscard]] GroupJudgement JudgeGroup(const GroupTally& group, double exactChance);

// Each group and the pooled class, the pooled one named `pooledName`.
[[nodiscard]] ClassJudgement JudgeClass(std::span<const GroupTally> groups, double exactChance,
                                        std::string pooledName);

} // namespace tarvelo::lab
