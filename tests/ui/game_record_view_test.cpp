// This game's throws and matches beside the exact ones, as the lab's flow
// reads them from a session played with scripted dice: how long each
// completed match lasted, and every throw's difference of the faces.
#include "ui/game_record_view.h"

#include "core/throw_dice.h"
#include "ui/lab_flow.h"
#include "ui/lab_names.h"
#include "tests/support/lab_fakes.h"
#include "tests/support/lab_sections.h"
#include "tests/support/played_session.h"
#include "tests/support/scripted_dice.h"
#include "tests/support/scripted_throws.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvelo::ui {
namespace {

namespace names = lab_window;
using testing::SectionOf;

// Start ignores its reports and never calls them back, so no simulation can begin or end here.
// What the lab shows comes from the session alone.
class NoRuns final : public LabRunner {
public:
    void Start(const LabRun&, LabRunReports&) override {}
    void Cancel() override {}
};

// Draw overwrites the one view it keeps, so checks read the latest drawing. Every other call from
// the flow is dropped.
class Drawn final : public LabFrontEnd {
public:
    void Draw(const LabView& drawn) override { view = drawn; }
    void ShowProgress(std::uint64_t, std::uint64_t) override {}
    void Focus(std::string_view, LabSight) override {}
    void Announce(const std::string&) override {}
    void Save(const LabFile&) override {}
    bool SavesFiles() const override { return false; }
    // The comma reaches the expected texts below, as in "5,56%".
    std::string DecimalSeparator() const override { return ","; }
    LabView view;
};

TEST(GameRecordView, TheGamesMatchesAndThrowsBesideTheExactOnes)
{
    Session session;
    NoRuns runner;
    testing::HeldTicker ticker;
    // Both lambdas capture the session by reference, so the flow reads whatever the session holds
    // when it asks, even after the whole object is assigned anew below. The session is declared
    // first and so outlives the flow.
    LabFlow flow(runner, ticker, [&] { return GameTallyOf(session); }, nullptr, [&] { return session.record; });
    Drawn lab;
    flow.ShowOn(lab);
    EXPECT_TRUE(SectionOf<LabHeading>(lab.view, names::kGameRecordHeading).text.empty()) << "nothing before a throw";
    EXPECT_TRUE(SectionOf<LabTable>(lab.view, names::kGameDifferences).rows.empty());

    // The second player empties the pile in 15 throws, 5 of each difference 3, 4 and 5;
    // the next match's 3 throws (differences 0, 2, 1) count, the match not yet.
    std::vector<testing::Faces> secondWins;
    for (std::size_t i = 0; i < 15; ++i)
        secondWins.push_back(testing::FacesFor(Player::Second, i));
    session = testing::Played(secondWins);
    // A new match starts, yet the throws of the finished one stay in the record: the counts below
    // add up to 15 + 3 = 18.
    ResetMatch(session);
    testing::ScriptedDice dice;
    for (std::size_t i = 0; i < 3; ++i) {
        const testing::Faces faces = testing::FacesFor(Player::First, i);
        dice.Add(faces.die1, faces.die2);
        // A refused throw would leave the counts short, so the test stops here instead of failing
        // later on the percentages.
        ASSERT_TRUE(ThrowDice(session, dice).has_value());
    }
    // Changing the session draws nothing by itself. The view is stale until the flow is told to
    // look again.
    flow.OnLookAgain();
    EXPECT_EQ(SectionOf<LabHeading>(lab.view, names::kGameRecordHeading).text,
              "As partidas deste jogo ao lado das exatas");
    const LabTable& lengths = SectionOf<LabTable>(lab.view, names::kGameMatchLengths);
    ASSERT_EQ(lengths.rows.size(), 16u) << "every length a match can last, 15 to 30 throws";
    // The only completed match took 15 throws, so it is 1 of 1, or 100,00%. The unfinished match
    // would have made it 1 of 2.
    EXPECT_EQ(lengths.rows.front(), (std::vector<std::string>{"15", "< 0,01%", "1", "100,00%"}));
    // Rows start at 15 throws, so index 7 is the length 15 + 7 = 22.
    EXPECT_EQ(lengths.rows[7], (std::vector<std::string>{"22", "22,01%", "0", "0,00%"}));
    const LabTable& differences = SectionOf<LabTable>(lab.view, names::kGameDifferences);
    EXPECT_EQ(differences.columns, (std::vector<std::string>{"Diferença", "Probabilidade exata", "Percentagem exata",
                                                             "Lançamentos deste jogo", "Percentagem deste jogo"}));
    // This game's shares are out of 18 throws: 1/18 is 5,56% and 5/18 is 27,78%. The exact ones
    // are out of the 36 outcomes of two dice: 6/36 is 16,67%.
    EXPECT_EQ(differences.rows, (std::vector<std::vector<std::string>>{
                                    {"0", "6/36", "16,67%", "1", "5,56%"},
                                    {"1", "10/36", "27,78%", "1", "5,56%"},
                                    {"2", "8/36", "22,22%", "1", "5,56%"},
                                    {"3", "6/36", "16,67%", "5", "27,78%"},
                                    {"4", "4/36", "11,11%", "5", "27,78%"},
                                    {"5", "2/36", "5,56%", "5", "27,78%"},
                                }));
}

} // namespace
} // namespace tarvelo::ui
