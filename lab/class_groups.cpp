/*
 * Judges win tallies by their confidence interval, first each group and then the class as a whole.
 * The class's tally is built by adding the groups' counts and goes through the same judgement as a
 * single group.
 */
#include "lab/class_groups.h"

#include <stdexcept>
#include <utility>

namespace tarvelo::lab {

GroupTally PooledTally(std::span<const GroupTally> groups, std::string name)
{
    GroupTally pooled{std::move(name), 0, 0};
    for (const GroupTally& group : groups) {
        if (group.player1Wins > group.matches)
            throw std::invalid_argument("PooledTally: a group has more wins than matches");
        // Counts are added, not shares averaged, so larger groups weigh more: 6 of 10 and 30 of 90
        // pool to 36 of 100.
        pooled.matches += group.matches;
        pooled.player1Wins += group.player1Wins;
    }
    return pooled;
}

GroupJudgement JudgeGroup(const GroupTally& group, double exactChance)
{
    GroupJudgement judged{.tally = group, .verdict = std::nullopt, .exactInside = false, .leaning = Leaning::NoMatches};
    if (group.matches == 0)
        return judged;
    const TallyVerdict verdict = JudgeTally(group.player1Wins, group.matches);
    judged.verdict = verdict;
    judged.exactInside = verdict.interval.Contains(exactChance);
    // With 50 % outside, the interval lies wholly on one side, so its low end tells which: 0.52 to
    // 0.61 leans to the first player.
    if (verdict.fairInside)
        judged.leaning = Leaning::LikeFair;
    else
        judged.leaning = verdict.interval.low > kFairChance ? Leaning::FirstWinsMore : Leaning::SecondWinsMore;
    return judged;
}

ClassJudgement JudgeClass(std::span<const GroupTally> groups, double exactChance, std::string pooledName)
{
    ClassJudgement judged;
    for (const GroupTally& group : groups)
        judged.groups.push_back(JudgeGroup(group, exactChance));
    judged.pooled = JudgeGroup(PooledTally(groups, std::move(pooledName)), exactChance);
    return judged;
}

} // namespace tarvelo::lab
