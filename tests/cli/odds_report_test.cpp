// The reports: JSON objects with exactly the keys a reader expects, numbers
// as numbers and fractions in lowest terms; texts in Portuguese with the
// user's decimal separator.
#include "cli/odds_report.h"

#include "tests/support/portuguese_c_locale.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <gtest/gtest.h>

#include <clocale>
#include <numeric>
#include <utility>

namespace tarvelo::cli {
namespace {

// Parses a report and checks what both JSON reports share: a closing newline, valid syntax and an
// object at the top. The checks are EXPECT, since ASSERT cannot be used in a function that returns
// a value. After a syntax error the caller gets an empty object, and its key check fails too.
QJsonObject Parsed(const std::string& json)
{
    EXPECT_EQ(json.back(), '\n');
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << "\n" << json;
    EXPECT_TRUE(document.isObject());
    return document.object();
}

// A set leaves the order of the keys out of the comparison, while a missing key and an unexpected
// one both make it fail.
QSet<QString> Keys(const QJsonObject& object)
{
    const QStringList keys = object.keys();
    return {keys.begin(), keys.end()};
}

// "num/den" in lowest terms, and its value.
double FractionValue(const QJsonValue& value)
{
    EXPECT_TRUE(value.isString());
    const QStringList parts = value.toString().split(QLatin1Char('/'));
    EXPECT_EQ(parts.size(), 2);
    bool numeratorOk = false;
    bool denominatorOk = false;
    // value() gives an empty string for a part that is not there, so a malformed fraction clears
    // the flag instead of reading past the list.
    const qint64 numerator = parts.value(0).toLongLong(&numeratorOk);
    const qint64 denominator = parts.value(1).toLongLong(&denominatorOk);
    EXPECT_TRUE(numeratorOk && denominatorOk) << value.toString().toStdString();
    EXPECT_EQ(std::gcd(numerator, denominator), 1);
    // The callers compare this quotient with EXPECT_EQ. That works because the figures stay below
    // 2^53 (3^30 is 205891132094649), so both convert exactly and only the division rounds.
    return static_cast<double>(numerator) / static_cast<double>(denominator);
}

TEST(OddsReport, AnalysisJsonHasExactlyTheKeys)
{
    const lab::MatchOdds odds = lab::AnalyseMatch();
    const QJsonObject json = Parsed(AnalysisJson(odds));
    EXPECT_EQ(Keys(json), (QSet<QString>{"player1_win", "player1_win_probability", "player2_win",
                                         "player2_win_probability", "expected_throws", "expected_throws_fraction",
                                         "throws_distribution", "throws_distribution_fractions",
                                         "reserve_probability", "reserve_fraction", "over_grid_probability",
                                         "over_grid_fraction"}));
    for (const char* key : {"player1_win_probability", "player2_win_probability", "expected_throws",
                            "reserve_probability", "over_grid_probability"})
        EXPECT_TRUE(json[QLatin1String(key)].isDouble()) << key;
    // Doubles written with every digit they need: they read back exactly.
    EXPECT_EQ(json["player1_win_probability"].toDouble(), odds.player1Wins.Value());
    EXPECT_EQ(FractionValue(json["player1_win"]), json["player1_win_probability"].toDouble());
    EXPECT_EQ(FractionValue(json["player2_win"]), json["player2_win_probability"].toDouble());
    EXPECT_EQ(json["expected_throws"].toDouble(), odds.expectedThrows.Value());
    // Every exact value also as its fraction, which is the number.
    for (const auto& [fraction, number] : {std::pair{"expected_throws_fraction", "expected_throws"},
                                           std::pair{"reserve_fraction", "reserve_probability"},
                                           std::pair{"over_grid_fraction", "over_grid_probability"}})
        EXPECT_EQ(FractionValue(json[QLatin1String(fraction)]), json[QLatin1String(number)].toDouble()) << fraction;
    // The denominator is the full 3^30: the numerator is not divisible by 3, so nothing cancels.
    EXPECT_EQ(json["reserve_fraction"].toString(), QStringLiteral("51472783023662/205891132094649"));

    const QJsonObject distribution = json["throws_distribution"].toObject();
    // One entry for each length from 15 to 30 throws, 16 in all. With the size fixed, finding
    // those keys in the loop also rules out others.
    ASSERT_EQ(distribution.size(), 16);
    double total = 0;
    for (int throws = 15; throws <= 30; ++throws) {
        const QJsonValue share = distribution[QString::number(throws)];
        EXPECT_TRUE(share.isDouble()) << throws;
        total += share.toDouble();
    }
    // The exact shares add up to 1, but each was rounded to a double, hence the tolerance.
    EXPECT_NEAR(total, 1.0, 1e-12);

    const QJsonObject fractions = json["throws_distribution_fractions"].toObject();
    ASSERT_EQ(fractions.size(), 16);
    for (int throws = 15; throws <= 30; ++throws) {
        const QString key = QString::number(throws);
        EXPECT_EQ(FractionValue(fractions[key]), distribution[key].toDouble()) << throws;
    }
    // The shortest match is fifteen throws in a row to the second player, at 1/3 each: 3^15 =
    // 14348907.
    EXPECT_EQ(fractions["15"].toString(), QStringLiteral("1/14348907"));
}

TEST(OddsReport, AnalysisTextUsesTheDecimalSeparatorAndShowsFractions)
{
    const lab::MatchOdds odds = lab::AnalyseMatch();
    const std::string portuguese = AnalysisText(odds, ",");
    EXPECT_NE(portuguese.find("Vitória do 1º jogador:"), std::string::npos);
    // The fraction is in lowest terms: its denominator is 3^22, so 3^8 has been cancelled from
    // 3^30.
    EXPECT_NE(portuguese.find("0,480691790396835 (15084617728/31381059609)"), std::string::npos) << portuguese;
    EXPECT_NE(portuguese.find("15 lançamentos:"), std::string::npos);
    EXPECT_NE(portuguese.find("(1/14348907)"), std::string::npos);
    // The share starts with 0,4 here, so finding "0.4" would mean that a figure had ignored the
    // separator passed in.
    EXPECT_EQ(portuguese.find("0.4"), std::string::npos);
    EXPECT_NE(AnalysisText(odds, ".").find("0.480691790396835"), std::string::npos);
}

// A report filled in by hand, with nothing simulated, so the expected figures can be worked out:
// 68 throws over 3 matches are 22.6667 on average. The counts by match length are not named and
// stay zero.
SimulationReport SomeRun()
{
    // 3 matches, 1 won by the first player: the results window's 33.33%.
    return {.seed = 77,
            .tally = {.matches = 3, .player1Wins = 1, .player2Wins = 2, .throws = 68, .reserveHandedOut = 1},
            .player1Exact = lab::AnalyseMatch().player1Wins};
}

TEST(OddsReport, SimulationJsonHasExactlyTheKeys)
{
    const SimulationReport report = SomeRun();
    const QJsonObject json = Parsed(SimulationJson(report));
    EXPECT_EQ(Keys(json), (QSet<QString>{"matches", "seed", "player1_wins", "player2_wins", "player1_frequency",
                                         "player2_frequency", "mean_throws", "reserve_handed_out",
                                         "player1_interval", "player1_exact", "player1_exact_fraction",
                                         "exact_inside"}));
    EXPECT_EQ(json["matches"].toInteger(), 3);
    EXPECT_EQ(json["seed"].toInteger(), 77);
    EXPECT_EQ(json["player1_wins"].toInteger(), 1);
    EXPECT_EQ(json["player2_wins"].toInteger(), 2);
    // Shares as numbers, whatever separator the user reads.
    EXPECT_TRUE(json["player1_frequency"].isDouble());
    // Exact equality is meant: the number must carry enough digits to read back as the very double
    // that 1.0 / 3 gives.
    EXPECT_EQ(json["player1_frequency"].toDouble(), 1.0 / 3);
    EXPECT_EQ(json["player2_frequency"].toDouble(), 2.0 / 3);
    EXPECT_DOUBLE_EQ(json["mean_throws"].toDouble(), 68.0 / 3);
    EXPECT_EQ(json["reserve_handed_out"].toInteger(), 1);
    const QJsonArray interval = json["player1_interval"].toArray();
    ASSERT_EQ(interval.size(), 2);
    // One win in three gives a wide interval, roughly 0.06 to 0.79. The exact chance of about 0.48
    // lies within it, so exact_inside is true below.
    const lab::Interval expected = lab::WilsonInterval95(1, 3);
    EXPECT_EQ(interval[0].toDouble(), expected.low);
    EXPECT_EQ(interval[1].toDouble(), expected.high);
    EXPECT_EQ(json["player1_exact"].toDouble(), report.player1Exact.Value());
    EXPECT_EQ(json["player1_exact_fraction"].toString(), QStringLiteral("15084617728/31381059609"));
    EXPECT_EQ(json["exact_inside"], QJsonValue(true));

    // An interval that misses the exact value says so.
    SimulationReport lopsided = report;
    // With 1000 wins in 1000 the interval starts above 0.99, far from the exact 0.48.
    lopsided.tally = {.matches = 1000, .player1Wins = 1000, .player2Wins = 0, .throws = 30'000, .reserveHandedOut = 0};
    EXPECT_EQ(Parsed(SimulationJson(lopsided))["exact_inside"], QJsonValue(false));
    EXPECT_EQ(Parsed(SimulationJson(lopsided))["player1_frequency"], QJsonValue(1));
}

// The desktop program's C library runs under the user's locale once Qt has
// started, and a plot starts it: the JSON stays the same.
class ReportsUnderPortugueseLocale : public testing::UnderPortugueseCLocale<> {};

// Writes both reports under the fixture's locale, then switches to the C locale and writes them
// again. The first pair must be made before the switch, or the comparison would prove nothing.
TEST_F(ReportsUnderPortugueseLocale, JsonIsTheSameAsUnderTheCLocale)
{
    const lab::MatchOdds odds = lab::AnalyseMatch();
    const SimulationReport report = SomeRun();
    const std::string analysis = AnalysisJson(odds);
    const std::string simulation = SimulationJson(report);
    // Fixed text is sought as well, since two reports could agree and both be wrong. The comma and
    // space after the number pin its last digit, so neither a shortened nor a padded form passes.
    EXPECT_NE(simulation.find("\"player1_frequency\": 0.3333333333333333, "), std::string::npos) << simulation;
    EXPECT_NE(simulation.find("\"mean_throws\": 22.666666666666668, "), std::string::npos) << simulation;
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(AnalysisJson(odds), analysis);
    EXPECT_EQ(SimulationJson(report), simulation);
}

// The texts take their separator from the argument and not from the locale, so "," must still give
// 33,33% after the switch to the C locale.
TEST_F(ReportsUnderPortugueseLocale, TextsAreTheSameAsUnderTheCLocale)
{
    const lab::MatchOdds odds = lab::AnalyseMatch();
    const std::string analysis = AnalysisText(odds, ",");
    const std::string simulation = SimulationText(SomeRun(), ",");
    EXPECT_NE(simulation.find("1 (33,33%)"), std::string::npos) << simulation;
    EXPECT_NE(simulation.find("22,6667"), std::string::npos) << simulation;
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(AnalysisText(odds, ","), analysis);
    EXPECT_EQ(SimulationText(SomeRun(), ","), simulation);
}

TEST(OddsReport, SimulationTextReadsAsTheResultsWindowWrites)
{
    const std::string text = SimulationText(SomeRun(), ",");
    EXPECT_NE(text.find("Simulação de 3 partidas (semente 77)"), std::string::npos) << text;
    EXPECT_NE(text.find("1 (33,33%)"), std::string::npos);
    EXPECT_NE(text.find("2 (66,67%)"), std::string::npos);
    EXPECT_NE(text.find("22,6667"), std::string::npos);
    EXPECT_NE(text.find("dentro do intervalo"), std::string::npos);
    // Bans the point from the whole text, so no figure can slip through with the wrong separator,
    // nor can a sentence end in a full stop.
    EXPECT_EQ(text.find('.'), std::string::npos);
    // The heading counts 3 partidas, so this singular has to come from a count of one further
    // down.
    EXPECT_NE(text.find("1 partida ("), std::string::npos) << text;
}

// Portuguese takes the singular for 1 and here the plural for 0, so one report checks both: 1
// match played, with the reserve handed out in none.
TEST(OddsReport, OneMatchIsOnePartida)
{
    SimulationReport one = SomeRun();
    one.tally = {.matches = 1, .player1Wins = 0, .player2Wins = 1, .throws = 21, .reserveHandedOut = 0};
    const std::string text = SimulationText(one, ",");
    EXPECT_NE(text.find("Simulação de 1 partida (semente 77)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("0 partidas (0%)"), std::string::npos) << text;
    // Catches the plural after a 1 anywhere in the text, not just in the heading.
    EXPECT_EQ(text.find("1 partidas"), std::string::npos) << text;
}

} // namespace
} // namespace tarvelo::cli
