// The lab's section "E se mudássemos as regras?": the game's rule to start
// with, each control changing the rule and its exact odds, fields that hold
// no rule refused with the parts kept in place, a simulation of the rule
// beside its odds, and the fairest rules near it.
#include "ui/rule_section.h"

#include "ui/rule_names.h"
#include "tests/support/lab_sections.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace tarvelo::ui {
namespace {

namespace names = lab_window;
using testing::ControlOf;
using testing::LinesOf;
using testing::SectionOf;

// Draws the section alone from a choice it cannot change, so views of two choices can be compared
// whole. The comma is the decimal separator seen in the percentages.
LabView ViewOf(const RuleChoice& choice)
{
    LabView view;
    AddRuleSection(view, choice, ",");
    return view;
}

// The names in drawing order, so comparing two lists catches a part that is gone, added or moved.
std::vector<std::string> NamesOf(const LabView& view)
{
    std::vector<std::string> names;
    for (const LabSection& section : view.sections)
        names.push_back(section.name);
    return names;
}

// The result points into the view, which must outlive it.
const LabTable& Odds(const LabView& view)
{
    return SectionOf<LabTable>(view, names::kRuleOdds);
}

TEST(RuleSection, StartsOnTheGamesRuleAndItsExactOdds)
{
    const LabView view = ViewOf(GameRuleChoice());
    EXPECT_EQ(SectionOf<LabHeading>(view, names::kRuleHeading).text, "E se mudássemos as regras?");
    const std::vector<std::string>& lines = LinesOf(view, names::kRuleLines);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "A regra escolhida: 30 fichas e a reserva; o 1º jogador ganha o lançamento com as diferenças "
                        "0, 1 e 2 e leva 1, o 2º ganha-o com as outras e leva 2.");
    // No match is drawn, as row 2 of the odds says, so the two percentages make 100.
    EXPECT_EQ(lines[1], "Com esta regra, o 1º jogador ganha 48,07% das partidas e o 2º 51,93%.");
    // The fraction is about 22,6875, shown as 22,69.
    EXPECT_EQ(lines[2], "Uma partida dura em média 22,69 lançamentos (1557051686465783/68630377364883).");
    EXPECT_EQ(Odds(view).rows[0], (std::vector<std::string>{"Vitória do 1º jogador", "15084617728/31381059609", "48,07%"}));
    EXPECT_EQ(Odds(view).rows[2], (std::vector<std::string>{"Empate", "0/1", "0,00%"}));
    // kRuleDifference is indexed by the difference itself; 2 and 3 stand on either side of the
    // border between the two players.
    EXPECT_EQ(ControlOf(view, names::kRuleDifference[2]).caption, "2: 1º");
    EXPECT_EQ(ControlOf(view, names::kRuleDifference[3]).accessibleName, "Diferença 3: dá o lançamento ao 2º jogador");
    EXPECT_EQ(ControlOf(view, names::kRulePile).text, "30");
}

TEST(RuleSection, EachControlChangesTheRuleAndTheGamesRuleComesBack)
{
    RuleChoice choice = GameRuleChoice();
    const LabView game = ViewOf(choice);

    // The press hands the difference to the other player, and the true says that the button
    // belongs to this section.
    EXPECT_TRUE(PressRuleButton(choice, names::kRuleDifference[5], "1"));
    LabView changed = ViewOf(choice);
    EXPECT_EQ(ControlOf(changed, names::kRuleDifference[5]).caption, "5: 1º");
    EXPECT_NE(Odds(changed).rows[0], Odds(game).rows[0]);
    EXPECT_TRUE(PressRuleButton(choice, names::kRuleDifference[5], "1"));
    EXPECT_EQ(ViewOf(choice), game) << "pressed again, the difference goes back";

    EXPECT_TRUE(PressRuleButton(choice, names::kRuleReserve, "1"));
    changed = ViewOf(choice);
    EXPECT_EQ(ControlOf(changed, names::kRuleReserve).caption, "Sem a ficha de reserva");
    EXPECT_EQ(Odds(changed).rows[3][1], "0/1") << "no reserve to hand out";

    EXPECT_TRUE(EditRuleField(choice, names::kRuleSecondGain, "1"));
    // The space in front does not stop the number from being read, yet it stays in the field's
    // text.
    EXPECT_TRUE(EditRuleField(choice, names::kRulePile, " 10"));
    changed = ViewOf(choice);
    EXPECT_EQ(ControlOf(changed, names::kRulePile).text, " 10") << "kept as typed";
    EXPECT_NE(LinesOf(changed, names::kRuleLines)[0].find("10 fichas, sem a reserva"), std::string::npos);
    EXPECT_NE(LinesOf(changed, names::kRuleLines)[1].find("acabam empatadas"), std::string::npos)
        << "ten chips, one each, can split five to five";

    // Brings everything back at once, the reserve, the gains and the typed text of the pile, since
    // the whole view must equal the first.
    EXPECT_TRUE(PressRuleButton(choice, names::kRuleOfTheGame, "1"));
    EXPECT_EQ(ViewOf(choice), game);
    // Names that are not this section's get false.
    EXPECT_FALSE(PressRuleButton(choice, "simular", "1"));
    EXPECT_FALSE(EditRuleField(choice, "partidas", "5"));
}

TEST(RuleSection, FieldsThatHoldNoRuleAreRefusedAndThePartsKeepTheirPlaces)
{
    const std::vector<std::string> places = NamesOf(ViewOf(GameRuleChoice()));
    // 9 is one below the 10 accepted in the test above; a word and an empty field are refused just
    // as a number out of range is.
    for (const auto& [field, text] : {std::pair{names::kRulePile, "9"}, {names::kRulePile, "61"},
                                      {names::kRulePile, "trinta"}, {names::kRuleFirstGain, "0"},
                                      {names::kRuleSecondGain, "6"}, {names::kRuleSecondGain, ""}}) {
        SCOPED_TRACE(::testing::Message() << field << " «" << text << "»");
        RuleChoice choice = GameRuleChoice();
        EditRuleField(choice, field, text);
        const LabView view = ViewOf(choice);
        EXPECT_EQ(NamesOf(view), places);
        // The refusal takes the place of the rule's three lines, in the same section.
        ASSERT_EQ(LinesOf(view, names::kRuleLines).size(), 1u);
        EXPECT_FALSE(LinesOf(view, names::kRuleLines)[0].empty());
        EXPECT_TRUE(Odds(view).rows.empty());
        // Fails only if the press is accepted and also leaves a run; accepted with no run, it
        // passes.
        EXPECT_FALSE(PressRuleButton(choice, names::kRuleRun, "1") && choice.run) << "no run of no rule";
    }
}

TEST(RuleSection, ASimulationOfTheRuleStandsBesideItsExactOdds)
{
    RuleChoice choice = GameRuleChoice();
    EditRuleField(choice, names::kRulePile, "40");
    // Two columns before a run; the third, with the simulated counts, comes with it.
    EXPECT_EQ(SectionOf<LabTable>(ViewOf(choice), names::kRuleThrows).columns.size(), 2u);
    // The last argument is the seed, which the sentence about the run repeats.
    EXPECT_TRUE(PressRuleButton(choice, names::kRuleRun, "2026"));
    const LabView view = ViewOf(choice);
    const LabTable& throws = SectionOf<LabTable>(view, names::kRuleThrows);
    ASSERT_EQ(throws.columns.size(), 3u);
    // Each match ends after one number of throws and so is counted in one row: the third column
    // must add up to the number of matches played.
    const std::uint64_t simulated =
        std::accumulate(throws.rows.begin(), throws.rows.end(), std::uint64_t{0},
                        [](std::uint64_t sum, const std::vector<std::string>& row) { return sum + std::stoull(row[2]); });
    EXPECT_EQ(simulated, kRuleSimulatedMatches);
    const std::vector<std::string>& found = LinesOf(view, names::kRuleRunLines);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].rfind("Em 10000 partidas com a semente 2026, o 1º jogador ganhou ", 0), 0u) << found[0];
    EXPECT_NE(found[1].find("O valor exato da vitória do 1º jogador, 43,17%"), std::string::npos) << found[1];

    RuleChoice again = GameRuleChoice();
    EditRuleField(again, names::kRulePile, "40");
    PressRuleButton(again, names::kRuleRun, "2026");
    EXPECT_EQ(ViewOf(again), view) << "the same seed, the same matches";
    // One chip more makes it another rule. The section for the run's lines is still drawn, but
    // empty.
    EditRuleField(again, names::kRulePile, "41");
    EXPECT_TRUE(LinesOf(ViewOf(again), names::kRuleRunLines).empty()) << "a run of another rule is dropped";
}

TEST(RuleSection, TheFairestRulesSayWhereARuleIsExactlyFair)
{
    RuleChoice choice = GameRuleChoice();
    // Differences 0, 1 and 5: 18 pairs of 36, a coin toss.
    PressRuleButton(choice, names::kRuleDifference[2], "1");
    // The game's rule gives the first player 24 pairs; turning over 2 takes away 8 and turning
    // over 5 adds 2. That leaves 6 for difference 0, 10 for 1 and 2 for 5, which make 18.
    PressRuleButton(choice, names::kRuleDifference[5], "1");
    // The table stays empty until the button asks for the search.
    EXPECT_TRUE(SectionOf<LabTable>(ViewOf(choice), names::kRuleFairest).rows.empty());
    EXPECT_TRUE(PressRuleButton(choice, names::kRuleFindFairest, "1"));
    const LabView view = ViewOf(choice);
    const LabTable& fairest = SectionOf<LabTable>(view, names::kRuleFairest);
    ASSERT_EQ(fairest.rows.size(), 5u);
    for (const std::vector<std::string>& row : fairest.rows) {
        EXPECT_EQ(row[3], "sim");
        EXPECT_EQ(row[1], row[2]);
        // The text compared stops before the gains, which may differ from row to row.
        EXPECT_EQ(row[0].rfind("30 fichas e a reserva; o 1º jogador ganha o lançamento com as diferenças 0, 1 e 5", 0), 0u)
            << row[0];
    }
}

} // namespace
} // namespace tarvelo::ui
