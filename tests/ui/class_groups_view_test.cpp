// The class's groups as the lab shows them: the table of each group and
// the pooled class (intervals, what lies inside, the verdict's direction),
// the pooled sentences, the buttons that remove a group and the picture.
#include "ui/class_groups_view.h"

#include "lab/match_odds.h"
#include "ui/class_groups_plot.h"
#include "ui/kept_groups.h"
#include "ui/lab_names.h"
#include "tests/support/lab_sections.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace tarvelo::ui {
namespace {

namespace names = lab_window;
using testing::ControlOf;
using testing::LinesOf;
using testing::SectionOf;

// Checks how the class's groups appear in the lab: as table rows, pooled sentences, remove buttons
// and a picture, and how they are kept as text. The view tests pass group tallies through this
// helper, which adds the exact match odds and asks for a comma as decimal separator, then pick a
// section by name. The picture, table rule and text tests call their functions directly. A tally
// is written as name, matches, then wins of the first player.
LabView ViewOf(std::vector<lab::GroupTally> groups)
{
    LabFacts facts{.odds = lab::AnalyseMatch(), .classTally = {}, .simulation = std::nullopt, .game = std::nullopt};
    facts.groups = std::move(groups);
    return LabViewOf(facts, ",");
}

TEST(ClassGroupsView, EachGroupAndThePooledClassInOneTable)
{
    // The groups add up to 10 + 12 + 0 + 40000 = 40022 matches and 5 + 12 + 0 + 19230 = 19247
    // wins, or 48,09%. The large group makes the pooled interval narrow enough to leave out 50%
    // and still hold the exact 48,07%.
    const LabView view = ViewOf({{"Grupo 1", 10, 5}, {"Todas", 12, 12}, {"Sem jogar", 0, 0}, {"Ano", 40'000, 19'230}});
    const LabTable& table = SectionOf<LabTable>(view, names::kGroups);
    EXPECT_EQ(table.columns, (std::vector<std::string>{"Grupo", "Partidas", "Vitórias do 1º jogador", "Percentagem",
                                                       "Intervalo de confiança a 95%", "50% dentro?",
                                                       "48,07% dentro?", "Veredicto"}));
    // Four groups and the pooled class, which comes last.
    ASSERT_EQ(table.rows.size(), 5u);
    // These bounds fit the Wilson score interval with z = 1.96. For 5 wins in 10 it is centred on
    // 50% and reaches about 26.34 points to either side. For 12 wins in 12 it still has a width,
    // from 12 / (12 + 1.96²) = 75,75% up to 100%.
    EXPECT_EQ(table.rows[0], (std::vector<std::string>{"Grupo 1", "10", "5", "50,00%", "de 23,66% a 76,34%", "sim",
                                                       "sim", "ainda não se distingue de um jogo justo"}));
    // All wins: the interval reaches 100 % and leans to the first player.
    EXPECT_EQ(table.rows[1], (std::vector<std::string>{"Todas", "12", "12", "100,00%", "de 75,75% a 100,00%", "não",
                                                       "não", "o 1º jogador ganha mais vezes do que num jogo justo"}));
    // With no matches there is no share to divide out, so the figures and both answers become
    // dashes.
    EXPECT_EQ(table.rows[2], (std::vector<std::string>{"Sem jogar", "0", "0", "—", "—", "—", "—", "ainda sem partidas"}));
    EXPECT_EQ(table.rows[3].back(), "o 2º jogador ganha mais vezes do que num jogo justo");
    EXPECT_EQ(table.rows[4], (std::vector<std::string>{"Turma toda", "40022", "19247", "48,09%", "de 47,60% a 48,58%",
                                                       "não", "sim",
                                                       "o 2º jogador ganha mais vezes do que num jogo justo"}));
    EXPECT_EQ(LinesOf(view, names::kPooledLines),
              (std::vector<std::string>{
                  "A turma toda: o 1º jogador ganhou 19247 de 40022 partidas, 48,09%.",
                  "Intervalo de confiança a 95% da probabilidade de o 1º jogador ganhar: de 47,60% a 48,58%.",
                  "50% fica fora do intervalo: o 2º jogador ganha mais vezes do que num jogo justo.",
                  "A probabilidade exata, 48,07%, está dentro do intervalo.",
              }));
    // Buttons count groups from 0, so button 1 removes the second group. Its name, Todas, is an
    // ordinary group's and not the pooled row.
    EXPECT_EQ(ControlOf(view, RemoveGroupButton(1)).caption, "Remover Todas");
    EXPECT_FALSE(SectionOf<LabPlot>(view, names::kGroupsPlot).svg.empty());
}

TEST(ClassGroupsView, WhatThePooledClassSaysBeforeAndWhileItLooksFair)
{
    const LabView none = ViewOf({});
    // With no groups there is no pooled row either. The sections themselves must still be in the
    // view, because SectionOf fails the test when one is missing.
    EXPECT_TRUE(SectionOf<LabTable>(none, names::kGroups).rows.empty());
    EXPECT_TRUE(SectionOf<LabPlot>(none, names::kGroupsPlot).svg.empty());
    EXPECT_TRUE(SectionOf<LabControls>(none, names::kRemoveGroupsRow).controls.empty());
    EXPECT_EQ(LinesOf(none, names::kPooledLines), (std::vector<std::string>{"Ainda não há grupos na tabela da turma."}));
    EXPECT_EQ(LinesOf(ViewOf({{"A", 0, 0}}), names::kPooledLines),
              (std::vector<std::string>{"Os grupos da tabela ainda não têm partidas."}));
    // Held as a copy, because the view is a temporary and its lines go with it at the end of this
    // statement. The pooled tally is 20 wins in 40, so 50% lies at the centre of the interval.
    const std::vector<std::string> fair = LinesOf(ViewOf({{"A", 20, 9}, {"B", 20, 11}}), names::kPooledLines);
    // Stops the test here if the count is wrong, before the third line is read by index.
    ASSERT_EQ(fair.size(), 4u);
    EXPECT_EQ(fair[2], "50% está dentro do intervalo: as partidas da turma ainda não distinguem o jogo de um jogo justo.");
    // 25 wins in 30 put the interval at about 66% to 93%, wholly above 50%, so the sentence names
    // the first player.
    EXPECT_EQ(LinesOf(ViewOf({{"A", 30, 25}}), names::kPooledLines)[2],
              "50% fica fora do intervalo: o 1º jogador ganha mais vezes do que num jogo justo.");
}

TEST(ClassGroupsView, TheTablesRules)
{
    using Groups = std::vector<lab::GroupTally>;
    // A group with a known name replaces the old tally in its place, and a new name goes to the
    // end.
    EXPECT_EQ(WithGroup({{"A", 1, 0}, {"B", 2, 1}}, {"A", 5, 3}), (Groups{{"A", 5, 3}, {"B", 2, 1}}));
    EXPECT_EQ(WithGroup({{"A", 1, 0}}, {"C", 5, 3}), (Groups{{"A", 1, 0}, {"C", 5, 3}}));
    EXPECT_EQ(NextGroupName({}), "Grupo 1");
    // The lowest free number is taken, not the count plus one, so a gap left by a removed group is
    // filled.
    EXPECT_EQ(NextGroupName({{"Grupo 1", 0, 0}, {"Grupo 3", 0, 0}}), "Grupo 2");
    // GroupRemovedBy undoes RemoveGroupButton. A name with no number, with letters after it, with
    // a minus sign, or of another button gives no group.
    EXPECT_EQ(GroupRemovedBy(RemoveGroupButton(12)), 12u);
    for (const char* other : {"remover_grupo_", "remover_grupo_1x", "remover_grupo_-1", "simular"})
        EXPECT_EQ(GroupRemovedBy(other), std::nullopt) << other;
}

TEST(ClassGroupsPlot, ABarForEachGroupAndThePooledClassAcrossTheExactAndFairLines)
{
    const lab::MatchOdds odds = lab::AnalyseMatch();
    const std::vector<lab::GroupTally> groups{{"A", 20, 9}, {"B", 25, 13}, {"Vazio", 0, 0}};
    const std::string svg = ClassGroupsSvg(lab::JudgeClass(groups, odds.player1Wins.Value(), "Turma toda"),
                                           odds.player1Wins, ",");
    const auto count = [&](const std::string& pattern) {
        // Kept in a named variable because the iterators point to the expression while they
        // search.
        const std::regex re(pattern);
        return std::distance(std::sregex_iterator(svg.begin(), svg.end(), re), std::sregex_iterator());
    };
    // Two groups' bars and the pooled one, the legend's bar besides; none for the empty group.
    EXPECT_EQ(count("<rect [^>]*stroke=\"black\""), 4);
    // The angle brackets tie the match to a label's whole text, so a longer label holding these
    // words would not count.
    EXPECT_NE(svg.find(">sem partidas<"), std::string::npos);
    EXPECT_NE(svg.find(">Turma toda<"), std::string::npos);
    EXPECT_NE(svg.find(">probabilidade exata: 48,07%<"), std::string::npos);
    EXPECT_NE(svg.find("stroke-dasharray"), std::string::npos);
    // The height is asked for three groups: the one without matches takes its space, and the
    // pooled row is not part of the number.
    EXPECT_NE(svg.find("height=\"" + std::to_string(ClassGroupsPlotHeight(3)) + "\""), std::string::npos);
    EXPECT_GT(ClassGroupsPlotHeight(4), ClassGroupsPlotHeight(3));
    // Lettering no smaller than the lab's own text in the page's panel, which draws it at 59 %.
    const std::regex size("font-size=\"(\\d+)\"");
    for (std::sregex_iterator it(svg.begin(), svg.end(), size), end; it != end; ++it)
        EXPECT_GE(std::stoi((*it)[1]), 26);
}

TEST(KeptGroups, WrittenAndReadBackLeavingOutWhatIsNoGroup)
{
    const std::vector<lab::GroupTally> groups{{"Mesa 1", 12, 7}, {"Ana e Zé", 0, 0}, {"duas\nlinhas", 3, 3}};
    // Each line holds matches, wins, then the name, which comes last so that it may contain
    // spaces. A line break inside a name is written as a space, or it would split the record in
    // two.
    EXPECT_EQ(GroupsText(groups), "12 7 Mesa 1\n0 0 Ana e Zé\n3 3 duas linhas\n");
    EXPECT_EQ(GroupsOfText(GroupsText(groups)),
              (std::vector<lab::GroupTally>{{"Mesa 1", 12, 7}, {"Ana e Zé", 0, 0}, {"duas linhas", 3, 3}}));
    // Left out in turn: more wins than matches, a negative count, a count that is no number, a
    // missing name, an empty line and a line of JSON. The last group is read although no line
    // break follows it.
    EXPECT_EQ(GroupsOfText("4 5 Mais vitórias\n-1 0 A\nx 1 B\n3 1\n\n{\"json\": 1}\n7 2 Bom"),
              (std::vector<lab::GroupTally>{{"Bom", 7, 2}}));
    EXPECT_TRUE(GroupsOfText("").empty());
}

} // namespace
} // namespace tarvelo::ui
