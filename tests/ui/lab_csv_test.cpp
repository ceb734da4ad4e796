// The lab's CSV read back as a spreadsheet reads it: the field separator
// that suits the decimal one, each section with its heading, every number
// the same as the run's and the exact odds'.
#include "ui/lab_csv.h"

#include "ui/rule_csv.h"
#include "ui/rule_texts.h"

#include "core/results.h"
#include "lab/confidence_interval.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace tarvelo::ui {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// RFC 4180 after UTF-8's byte-order mark: fields split at the separator,
// quoted fields may hold it and doubled quotes; a section ends at an empty
// line.
std::vector<Rows> ParseCsv(std::string text, char separator)
{
    // The mark is three bytes and is cut off before parsing. Left in, it would become part of the
    // first heading and no comparison with that name would hold.
    EXPECT_TRUE(text.starts_with("\xEF\xBB\xBF")) << "a spreadsheet reads the accents only after the mark";
    text.erase(0, 3);
    // Parsing starts inside a first section, with a row that holds one empty field. A row always
    // has at least one field, so row.back() is valid at every character.
    std::vector<Rows> sections(1);
    std::vector<std::string> row{""};
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Inside quotes, two quotes in a row stand for one, and ++i steps over the second:
            // "a""b" in quotes reads as a"b. This must be tested before the closing quote, or the
            // field would end at the first of the pair.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                row.back() += text[++i];
            else if (c == '"')
                quoted = false;
            else
                row.back() += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == separator) {
            // Opens the next field at once, so a separator at the end of a line still gives a
            // last, empty field, as in the rule's row that ends with "".
            row.emplace_back();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            // Steps over the line feed of the CRLF pair. A line with one empty field is an empty
            // line: it opens a new section and is not stored as a row.
            ++i;
            if (row.size() == 1 && row[0].empty())
                sections.emplace_back();
            else
                sections.back().push_back(row);
            row = {""};
        } else {
            row.back() += c;
        }
    }
    // Each CRLF resets the row to one empty field, so anything else left here is text after the
    // last line end.
    EXPECT_TRUE(row.size() == 1 && row[0].empty()) << "the last line ends with CRLF";
    // An empty line at the very end opens a section that gets no rows. It is dropped so that the
    // callers' counts of sections hold.
    if (sections.back().empty())
        sections.pop_back();
    return sections;
}

// Turns the decimal separator into the point that strtod reads in the C locale, working on its own
// copy of the text. The check on the end pointer reports a number with anything left over, such as
// a second separator.
double Read(std::string number, const std::string& decimalSeparator)
{
    if (const auto at = number.find(decimalSeparator); at != std::string::npos)
        number.replace(at, decimalSeparator.size(), ".");
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    EXPECT_EQ(*end, '\0') << number;
    return value;
}

// Worked out once, at the first call, and shared by the tests. It returns the same object each
// time, so begin() and end() taken from two separate calls belong to one container.
const lab::MatchOdds& Odds()
{
    static const lab::MatchOdds odds = lab::AnalyseMatch();
    return odds;
}

TEST(LabCsv, SeparatorFollowsTheDecimalOne)
{
    // A decimal comma cannot also split the fields, so the semicolon does. With a decimal point
    // the comma is free.
    EXPECT_EQ(CsvFieldSeparator(","), ';');
    EXPECT_EQ(CsvFieldSeparator("."), ',');
}

TEST(LabCsv, AnalysisReadsBackAsTheExactOdds)
{
    for (const std::string decimal : {",", "."}) {
        SCOPED_TRACE(decimal);
        const auto sections = ParseCsv(AnalysisCsv(Odds(), decimal), CsvFieldSeparator(decimal));
        ASSERT_EQ(sections.size(), 2u);
        const Rows& summary = sections[0];
        EXPECT_EQ(summary[0], (std::vector<std::string>{"grandeza", "valor", "fração exata"}));
        EXPECT_EQ(summary[1][0], "probabilidade de o 1º jogador ganhar");
        EXPECT_EQ(summary[1][2], "15084617728/31381059609");
        // Fifteen significant digits, as every number the program writes.
        EXPECT_NEAR(Read(summary[1][1], decimal), Odds().player1Wins.Value(), 1e-15);
        // 22.6875 is 363/16, which a double holds exactly, so no tolerance is needed beyond the
        // macro's own.
        EXPECT_DOUBLE_EQ(Read(summary[3][1], decimal), 22.6875);

        const Rows& throws = sections[1];
        EXPECT_EQ(throws[0], (std::vector<std::string>{"lançamentos", "probabilidade exata", "fração exata"}));
        // One heading row and the 16 lengths from 15 to 30 throws.
        ASSERT_EQ(throws.size(), 17u);
        double total = 0;
        for (std::size_t i = 1; i < throws.size(); ++i) {
            ASSERT_EQ(throws[i].size(), 3u);
            const int length = std::stoi(throws[i][0]);
            const auto& entry = *std::find_if(Odds().throwsDistribution.begin(), Odds().throwsDistribution.end(),
                                              [&](const lab::ThrowsOdds& odds) { return odds.throws == length; });
            // The file writes each fraction in lowest terms, so the expected one is reduced before
            // the texts are compared.
            const lab::Fraction reduced = entry.probability.Reduced();
            EXPECT_EQ(throws[i][2], FormatNumber(reduced.numerator) + "/" + FormatNumber(reduced.denominator));
            // The tolerance scales with the probability. The rarest lengths are so unlikely that a
            // fixed one would hide a large relative error.
            EXPECT_NEAR(Read(throws[i][1], decimal), entry.probability.Value(), 1e-14 * entry.probability.Value());
            total += Read(throws[i][1], decimal);
        }
        // The probabilities must add up to 1, which would fail if a length were missing or written
        // twice.
        EXPECT_NEAR(total, 1.0, 1e-12);
    }
}

TEST(LabCsv, SimulationReadsBackAsTheRun)
{
    constexpr std::uint64_t kMatches = 54'321;
    // A real simulation with a fixed seed, so the CSV is checked against the tally it was written
    // from and not against fixed counts.
    const auto result = lab::Simulate({.matches = kMatches, .seed = 11, .threads = 0,
                                       .checkpoints = LabCheckpoints(kMatches), .cancel = nullptr, .progress = {}});
    const SimulationRun run{11, result.value()};
    const lab::SimulationTally& tally = run.result.tally;
    const auto sections = ParseCsv(SimulationCsv(Odds(), run, ","), ';');
    ASSERT_EQ(sections.size(), 3u);

    const Rows& summary = sections[0];
    // Finds a summary value by its name, so the order of the rows does not matter. A missing name
    // is recorded as a failure and gives an empty text, which lets the remaining checks run.
    const auto value = [&](const std::string& name) {
        for (const auto& row : summary)
            if (row[0] == name)
                return row[1];
        ADD_FAILURE() << name;
        return std::string();
    };
    EXPECT_EQ(value("partidas simuladas"), "54321");
    EXPECT_EQ(value("semente"), "11");
    EXPECT_EQ(value("vitórias do 1º jogador"), FormatNumber(tally.player1Wins));
    EXPECT_EQ(value("vitórias do 2º jogador"), FormatNumber(tally.player2Wins));
    EXPECT_NEAR(Read(value("frequência das vitórias do 1º jogador"), ","),
                double(tally.player1Wins) / double(kMatches), 1e-15);
    const lab::Interval interval = lab::WilsonInterval95(tally.player1Wins, kMatches);
    EXPECT_NEAR(Read(value("intervalo de 95%: limite inferior"), ","), interval.low, 1e-15);
    EXPECT_NEAR(Read(value("intervalo de 95%: limite superior"), ","), interval.high, 1e-15);
    EXPECT_EQ(value("partidas com a reserva entregue"), FormatNumber(tally.reserveHandedOut));

    const Rows& throws = sections[1];
    EXPECT_EQ(throws[0].back(), "frequência simulada");
    std::uint64_t counted = 0;
    for (std::size_t i = 1; i < throws.size(); ++i) {
        // The tally's array is indexed by the number of throws itself, so the first column serves
        // directly as the index.
        EXPECT_EQ(throws[i][3], FormatNumber(tally.matchesByThrows[std::stoul(throws[i][0])]));
        counted += std::stoull(throws[i][3]);
    }
    EXPECT_EQ(counted, kMatches);

    const Rows& series = sections[2];
    EXPECT_EQ(series[0], (std::vector<std::string>{"partidas", "vitórias do 1º jogador", "frequência"}));
    // The heading takes row 0, so point i is in row i + 1.
    ASSERT_EQ(series.size(), run.result.points.size() + 1);
    for (std::size_t i = 0; i < run.result.points.size(); ++i) {
        const lab::FrequencyPoint& point = run.result.points[i];
        EXPECT_EQ(series[i + 1][0], FormatNumber(point.matches));
        EXPECT_EQ(series[i + 1][1], FormatNumber(point.player1Wins));
        EXPECT_NEAR(Read(series[i + 1][2], ","), double(point.player1Wins) / double(point.matches), 1e-15);
    }
}

// Another rule's CSV: for the game's rule the same exact rows and throws
// as the game's own, with the rule and the level matches beside; after a
// simulation every match counted once.
TEST(RuleCsv, TheGamesRuleGivesTheGamesRowsWithTheRuleBeside)
{
    const std::vector<Rows> game = ParseCsv(AnalysisCsv(lab::AnalyseMatch(), ","), ';');
    const std::vector<Rows> rule = ParseCsv(RuleAnalysisCsv(kGameRule, lab::AnalyseRule(kGameRule), ","), ';');
    ASSERT_EQ(rule.size(), 2u);
    EXPECT_EQ(rule[1], game[1]) << "the throws, exact";
    // The rule takes the first row under the heading and pushes the others down. This is why the
    // rows shared with the game's CSV are found by name and not by position.
    EXPECT_EQ(rule[0][1], (std::vector<std::string>{"regra", RuleText(kGameRule), ""}));
    for (const char* name : {"probabilidade de o 1º jogador ganhar", "probabilidade de o 2º jogador ganhar",
                             "número esperado de lançamentos"}) {
        const auto find = [&](const Rows& rows) {
            return *std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row[0] == name; });
        };
        EXPECT_EQ(find(rule[0]), find(game[0])) << name;
    }
    // The game's rule can never end level, so the exact probability is zero, written in lowest
    // terms as 0/1.
    EXPECT_EQ(rule[0][4], (std::vector<std::string>{"probabilidade de empate", "0", "0/1"}));
}

TEST(RuleCsv, ASimulationOfTheLargestRuleCountsEveryMatchOnce)
{
    const lab::RuleTally tally =
        *lab::SimulateRule({.rule = kLargestRule, .matches = 3000, .seed = 9, .threads = 1, .cancel = nullptr});
    // The decimal point here makes the fields split at commas, the other pairing from the tests
    // above.
    const std::vector<Rows> sections =
        ParseCsv(RuleSimulationCsv(kLargestRule, lab::AnalyseRule(kLargestRule), 9, tally, "."), ',');
    ASSERT_EQ(sections.size(), 2u);
    const auto value = [&](const char* name) {
        for (const auto& row : sections[0])
            if (row[0] == name)
                return std::stoull(row[1]);
        ADD_FAILURE() << name;
        return 0ull;
    };
    // Each match ends in one of three ways, so the counts must add up to all 3000. The throws'
    // table below must reach the same total.
    EXPECT_EQ(value("vitórias do 1º jogador") + value("vitórias do 2º jogador") + value("empates"), 3000u);
    std::uint64_t simulated = 0;
    for (std::size_t i = 1; i < sections[1].size(); ++i)
        simulated += std::stoull(sections[1][i][3]);
    EXPECT_EQ(simulated, 3000u);
}

} // namespace
} // namespace tarvelo::ui
