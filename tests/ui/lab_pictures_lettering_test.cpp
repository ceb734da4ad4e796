// The many classes', the watched matches' and the pooled groups' pictures
// read in the page's panel in every language the lab speaks: letters large
// enough, nothing outside the picture, no label over another, for the few
// and the many, the start and the end.
#include "core/texts.h"
#include "lab/class_groups.h"
#include "lab/class_spread.h"
#include "lab/match_odds.h"
#include "lab/watched_matches.h"
#include "tests/support/picture_lettering.h"
#include "ui/class_groups_plot.h"
#include "ui/classes_plot.h"
#include "ui/watch_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarvelo::ui {
namespace {

using tarvelo::testing::ExpectLegible;

double Exact()
{
    static const double exact = lab::AnalyseMatch().player1Wins.Value();
    return exact;
}

// Classes of `matches` each, beside our class's wins if it is of their size.
std::string Classes(std::uint64_t classes, std::uint64_t matches, std::optional<std::uint64_t> ourWins)
{
    const lab::ClassSpread spread = lab::SimulateClasses(classes, matches, 2026);
    const std::vector<double> distribution = lab::WinsDistribution(matches, Exact());
    std::optional<double> ours;
    if (ourWins)
        ours = static_cast<double>(*ourWins) / static_cast<double>(matches);
    return ClassesPlotSvg(spread, lab::WinsBars(spread, distribution, ourWins, 40), Exact(), ours, ",");
}

// The board after so many throws, or matches played whole.
std::string Board(int throws, int matches)
{
    lab::WatchedMatches watched(2026);
    for (int i = 0; i < matches; ++i)
        watched.PlayMatch();
    for (int i = 0; i < throws; ++i)
        (void)watched.Throw();
    return WatchBoardSvg(watched);
}

// A running share of `matches` matches, the first player winning about half.
std::string Shares(std::uint64_t matches)
{
    std::vector<std::uint64_t> wins;
    for (std::uint64_t played = 1; played <= matches; ++played)
        wins.push_back(played / 2);
    return WatchSharesSvg(wins, Exact(), ",");
}

std::string Groups(const std::vector<lab::GroupTally>& groups)
{
    const lab::Fraction exact = lab::AnalyseMatch().player1Wins;
    return ClassGroupsSvg(lab::JudgeClass(groups, exact.Value(), Text("Turma toda")), exact, ",");
}

struct Picture {
    const char* name;
    std::function<std::string()> svg;
    // Labels it writes at the least.
    std::size_t labels;
};

void PrintTo(const Picture& picture, std::ostream* out)
{
    *out << picture.name;
}

class PictureLettering : public ::testing::TestWithParam<Picture> {
protected:
    void TearDown() override { ChooseLanguage("pt_PT"); }
};

TEST_P(PictureLettering, ReadsInEveryLanguage)
{
    for (const char* language : {"pt_PT", "en", "pseudo"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(ChooseLanguage(language));
        EXPECT_GE(ExpectLegible(GetParam().svg()).size(), GetParam().labels);
    }
}

const std::string kLongName = "Os quatro amigos da mesa ao pé da janela!"; // 41 letters

INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureLettering,
    ::testing::Values(Picture{"FewClassesOfOneMatch", [] { return Classes(3, 1, std::nullopt); }, 10},
                      Picture{"ClassesOfThirtyBesideOurs", [] { return Classes(200, 30, 13); }, 12},
                      Picture{"ManyClassesOfAThousand", [] { return Classes(1000, 1000, std::nullopt); }, 10},
                      Picture{"OneClassOfAThousand", [] { return Classes(1, 1000, 500); }, 10},
                      Picture{"BoardBeforeAnyThrow", [] { return Board(0, 0); }, 4},
                      Picture{"BoardMidMatch", [] { return Board(9, 0); }, 5},
                      Picture{"BoardAtAMatchsEnd", [] { return Board(0, 1); }, 5},
                      Picture{"BoardLaterInTheRun", [] { return Board(3, 40); }, 5},
                      Picture{"SharesAfterOneMatch", [] { return Shares(1); }, 12},
                      Picture{"SharesAfterEleven", [] { return Shares(11); }, 12},
                      Picture{"SharesAfterAThousand", [] { return Shares(1000); }, 12},
                      Picture{"SharesAfterTenThousand", [] { return Shares(10'000); }, 12},
                      Picture{"GroupsWithALongName",
                              [] { return Groups({{"Grupo 1", 20, 9}, {kLongName, 25, 13}, {"Vazio", 0, 0}}); }, 12},
                      Picture{"TwelveGroups",
                              [] {
                                  std::vector<lab::GroupTally> groups;
                                  for (int i = 1; i <= 12; ++i)
                                      groups.push_back({"Grupo " + std::to_string(i), 10U * i, 5U * i - 1});
                                  return Groups(groups);
                              },
                              20}),
    [](const ::testing::TestParamInfo<Picture>& info) { return std::string(info.param.name); });

TEST(GroupsPicture, ALongNameIsShortenedWhereTheTableKeepsItWhole)
{
    const std::string svg = Groups({{kLongName, 25, 13}});
    EXPECT_EQ(svg.find(kLongName), std::string::npos);
    // Its first words, then the ellipsis (isolated, as a sentence shows a
    // name with it), starting inside the picture.
    const auto labels = ExpectLegible(svg);
    const auto name = std::find_if(labels.begin(), labels.end(),
                                   [](const auto& label) { return label.text.find("Os quatro ami") != std::string::npos; });
    ASSERT_NE(name, labels.end());
    EXPECT_NE(name->text.find("…"), std::string::npos);
    EXPECT_GE(name->left, 20);
    // A name with room is shown whole.
    EXPECT_NE(Groups({{"Mesa 3", 25, 13}}).find(">Mesa 3<"), std::string::npos);
}

} // namespace
} // namespace tarvelo::ui
