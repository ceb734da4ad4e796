// The reports of another rule: the JSON holds the game's own report's keys
// with the same values for the game's rule, the rule and the level matches
// besides, and fractions of any size in lowest terms; the fairest rules say
// which are exactly fair.
#include "cli/rule_report.h"

#include "cli/odds_report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace tarvelo::cli {
namespace {

// A parse error is recorded but doesn't stop the caller, which then gets an empty object and fails
// on its own lookups too. JSON whose top level is an array also comes back as an empty object.
QJsonObject Parsed(const std::string& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json;
    return document.object();
}

QSet<QString> Keys(const QJsonObject& object)
{
    // Kept in a variable because keys() returns a new list at every call, and both iterators must
    // come from the same one.
    const QStringList keys = object.keys();
    return {keys.begin(), keys.end()};
}

// The far case for the reports: one chip to either player per throw makes a match last 60 throws,
// and 30 chips each is a draw, which the game's own rule never gives. So long a match also pushes
// the exact fractions past 64 bits.
const GameRule kWide{.pileChips = 60, .firstPlayerDifferences = 0b000111, .firstGain = 1, .secondGain = 1,
                     .reserve = false};

// Runs the game's rule through both reports and compares them, so a key added to or renamed in one
// alone is caught.
TEST(RuleReport, AnalysisJsonKeepsTheGamesKeysAndValuesAndAddsTheRule)
{
    const QJsonObject game = Parsed(AnalysisJson(lab::AnalyseMatch()));
    const QJsonObject rule = Parsed(RuleAnalysisJson(kGameRule, lab::AnalyseRule(kGameRule)));
    // Starts from the game report's own keys, less the two about the grid that the rule's report
    // leaves out. Comparing sets ignores order but catches a missing key as well as an extra one.
    QSet<QString> expected = Keys(game);
    expected -= QSet<QString>{"over_grid_fraction", "over_grid_probability"};
    EXPECT_EQ(Keys(rule), expected + QSet<QString>({"rule", "draw", "draw_probability", "exactly_fair"}));
    for (const QString& key : expected)
        EXPECT_EQ(rule[key], game[key]) << key.toStdString();
    // The differences are written as a list of numbers, not as the mask: 0b000111 becomes 0, 1, 2.
    EXPECT_EQ(rule["rule"].toObject(),
              (QJsonObject{{"pile_chips", 30}, {"first_player_differences", QJsonArray{0, 1, 2}},
                           {"first_gain", 1}, {"second_gain", 2}, {"reserve", true}}));
    EXPECT_EQ(rule["draw"], "0/1");
    EXPECT_EQ(rule["exactly_fair"], false);
}

TEST(RuleReport, FractionsPast64BitsAreWholeAndAddUp)
{
    const lab::RuleOdds odds = lab::AnalyseRule(kWide);
    const QJsonObject json = Parsed(RuleAnalysisJson(kWide, odds));
    const QRegularExpression fraction(QStringLiteral("^[0-9]+/[0-9]+$"));
    for (const char* key : {"player1_win", "player2_win", "draw", "expected_throws_fraction", "reserve_fraction"})
        EXPECT_TRUE(fraction.match(json[key].toString()).hasMatch()) << key;
    // Compared as text with the exact fraction, since passing through a double would lose digits.
    EXPECT_EQ(json["player1_win"].toString().toStdString(), odds.player1Wins.Text());
    EXPECT_GT(json["player1_win"].toString().size(), 40) << "well past 64 bits";
    // The three chances are rounded to doubles separately, so their sum may miss 1 by a hair;
    // hence a tolerance and not equality.
    EXPECT_NEAR(json["player1_win_probability"].toDouble() + json["player2_win_probability"].toDouble() +
                    json["draw_probability"].toDouble(),
                1.0, 1e-12);
    EXPECT_EQ(json["throws_distribution_fractions"].toObject(), (QJsonObject{{"60", "1/1"}}));
}

TEST(RuleReport, SimulationJsonCountsDrawsBesideTheWins)
{
    // The seed is fixed because exact_inside below depends on the sample: another seed could leave
    // the exact chance outside the interval. The result is dereferenced unchecked, relying on a
    // run that nothing cancels to give a tally.
    const lab::RuleTally tally = *lab::SimulateRule({.rule = kWide, .matches = 5000, .seed = 3, .threads = 1,
                                                     .cancel = nullptr});
    const QJsonObject json = Parsed(RuleSimulationJson(
        {.rule = kWide, .seed = 3, .tally = tally, .player1Exact = lab::AnalyseRule(kWide).player1Wins}));
    EXPECT_EQ(json["matches"].toInteger(), 5000);
    EXPECT_EQ(json["player1_wins"].toInteger() + json["player2_wins"].toInteger() + json["draws"].toInteger(), 5000);
    EXPECT_EQ(json["rule"].toObject()["reserve"], false);
    EXPECT_TRUE(json["exact_inside"].toBool());
    EXPECT_EQ(json["player1_interval"].toArray().size(), 2);
}

// Searches around a rule whose mask 0b100011 has bits 0, 1 and 5 set, which the text must spell
// out as "0, 1 e 5". The piles from 29 to 31 include the game's 30, the one looked for in the
// text.
TEST(RuleReport, FairestRulesSayWhichAreExactlyFair)
{
    GameRule coin = kGameRule;
    coin.firstPlayerDifferences = 0b100011;
    const lab::RuleSearch search{.around = coin, .smallestPile = 29, .largestPile = 31};
    const auto ranked = lab::FairestRules(search, 3);
    const QJsonObject json = Parsed(FairRulesJson(search, ranked));
    EXPECT_EQ(json["smallest_pile"], 29);
    const QJsonArray rules = json["rules"].toArray();
    // Needed before the loop, which would pass without checking anything if the list were empty.
    ASSERT_EQ(rules.size(), 3);
    for (const auto& rule : rules)
        EXPECT_EQ(rule.toObject()["exactly_fair"], true);
    const std::string text = FairRulesText(search, ranked, ",");
    EXPECT_NE(text.find("Esta regra é exatamente justa"), std::string::npos) << text;
    EXPECT_NE(text.find("30 fichas e a reserva; o 1º jogador ganha o lançamento com as diferenças 0, 1 e 5"),
              std::string::npos)
        << text;
}

// The comma passed in must reach both the plain chances (0,99444) and the percentages (99,44%).
// The parts include the padding between label and number, so changing the column widths fails here
// too.
TEST(RuleReport, TextsUseTheDecimalSeparatorAndSayTheRule)
{
    const std::string text = RuleAnalysisText(kWide, lab::AnalyseRule(kWide), ",");
    for (const char* part : {"60 fichas, sem a reserva", "Vitória do 1º jogador:                    0,99444",
                             "Empate:", "o 1º jogador ganha 99,44% das partidas, o 2º 0,26% e 0,30% acabam empatadas",
                             "  60 lançamentos:                         1 (1/1)"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
}

} // namespace
} // namespace tarvelo::cli
