// The groups' matches judged one by one and pooled: intervals, whether 50 %
// and the exact chance lie inside, and which way a tally leans.
#include "lab/class_groups.h"

#include "lab/confidence_interval.h"
#include "lab/match_odds.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace tarvelo::lab {
namespace {

const double kExact = AnalyseMatch().player1Wins.Value();

struct Case {
    GroupTally group;
    bool exactInside;
    Leaning leaning;
};

TEST(ClassGroups, EachGroupJudgedWithItsDirection)
{
    for (const Case& row : {
             Case{{"A", 10, 5}, true, Leaning::LikeFair},
             // All wins: the interval reaches 100 % and leaves both 50 % and the exact chance out.
             Case{{"Todas", 12, 12}, false, Leaning::FirstWinsMore},
             Case{{"Nenhuma", 12, 0}, false, Leaning::SecondWinsMore},
             // A class's whole year: 50 % is out, the exact 48,07 % in.
             Case{{"Ano", 40'000, 19'230}, true, Leaning::SecondWinsMore},
             Case{{"Sem partidas", 0, 0}, false, Leaning::NoMatches},
         }) {
        SCOPED_TRACE(row.group.name);
        const GroupJudgement judged = JudgeGroup(row.group, kExact);
        EXPECT_EQ(judged.tally, row.group);
        EXPECT_EQ(judged.leaning, row.leaning);
        EXPECT_EQ(judged.exactInside, row.exactInside);
        ASSERT_EQ(judged.verdict.has_value(), row.group.matches > 0);
        if (judged.verdict) {
            const Interval wilson = WilsonInterval95(row.group.player1Wins, row.group.matches);
            EXPECT_EQ(judged.verdict->interval.low, wilson.low);
            EXPECT_EQ(judged.verdict->interval.high, wilson.high);
        }
    }
}

TEST(ClassGroups, ThePooledClassAddsEveryGroupUp)
{
    // Three groups whose intervals each take in 50 %; their 3 000 matches
    // pooled at the game's own share leave it out.
    const std::vector<GroupTally> groups{
        {"A", 1'000, 480}, {"B", 1'000, 470}, {"C", 1'000, 490}, {"Vazio", 0, 0}};
    const ClassJudgement judged = JudgeClass(groups, kExact, "Turma");
    ASSERT_EQ(judged.groups.size(), groups.size());
    EXPECT_EQ(judged.groups[0].leaning, Leaning::LikeFair);
    EXPECT_EQ(judged.groups[2].leaning, Leaning::LikeFair);
    EXPECT_EQ(judged.groups[3].leaning, Leaning::NoMatches);
    EXPECT_EQ(judged.pooled.tally, (GroupTally{"Turma", 3'000, 1'440}));
    EXPECT_EQ(judged.pooled.leaning, Leaning::SecondWinsMore);
    EXPECT_TRUE(judged.pooled.exactInside);
    EXPECT_LT(judged.pooled.verdict->interval.high - judged.pooled.verdict->interval.low,
              judged.groups[0].verdict->interval.high - judged.groups[0].verdict->interval.low);

    const ClassJudgement none = JudgeClass({}, kExact, "Turma");
    EXPECT_TRUE(none.groups.empty());
    EXPECT_EQ(none.pooled.leaning, Leaning::NoMatches);
    EXPECT_EQ(PooledTally(groups, "Turma").matches, 3'000u);

    const std::vector<GroupTally> impossible{{"A", 3, 4}};
    EXPECT_THROW((void)PooledTally(impossible, "Turma"), std::invalid_argument);
}

} // namespace
} // namespace tarvelo::lab
