// The command line: what each accepted line asks for, one table of lines
// that are refused with the reason, and Qt's own options passing unseen.
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tarvelo::cli {
namespace {

// Turns a table row into the argument list the parser takes, without a program name in front.
// Empty parts are dropped, so "" gives an empty list, the line of a plain start. There is no
// quoting: a row can't carry an argument with a space inside it, and an empty value can only be
// written as in "--simular=", which stays one argument.
QStringList Split(const char* line)
{
    return QString::fromUtf8(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The defaults are what a line must yield for options it doesn't name, so a row lists only what it
// asks for and the test still checks that the rest stayed untouched. Rows fill the fields by
// position: a new field belongs at the end, or the existing rows shift.
struct Accepted {
    const char* line;
    Mode mode;
    ReportFormat format = ReportFormat::Text;
    // 0 means that no simulation was asked for. It can't be mistaken for a requested count, as the
    // smallest one accepted is 1.
    std::uint64_t matches = 0;
    // Optional because 0 is a seed like any other: "--semente 0" must give 0, while a line without
    // the option must give no seed.
    std::optional<std::uint64_t> seed = std::nullopt;
    const char* plot = "";
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as the
// struct. Without it a failing row would be shown as raw bytes; the quotes keep the empty line
// visible.
void PrintTo(const Accepted& row, std::ostream* out) { *out << '"' << row.line << '"'; }

class AcceptedLine : public ::testing::TestWithParam<Accepted> {};

TEST_P(AcceptedLine, AsksForWhatItSays)
{
    const Accepted& row = GetParam();
    const auto parsed = ParseCommandLine(Split(row.line));
    // This has to stop the test, since the std::get below throws when the line was refused. The
    // std::get in the streamed message runs only on failure, so it doesn't throw for an accepted
    // line.
    ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed))
        << std::get<CommandLineError>(parsed).message.toStdString();
    const CommandLine& line = std::get<CommandLine>(parsed);
    EXPECT_EQ(line.mode, row.mode);
    EXPECT_EQ(line.format, row.format);
    EXPECT_EQ(line.matches, row.matches);
    // Compares the optionals themselves, so a missing seed and a seed of 0 count as different.
    EXPECT_EQ(line.seed, row.seed);
    EXPECT_EQ(line.plotPath, QString::fromUtf8(row.plot));
}

// The rows hold both ends of the ranges: 1 and 1000000000 matches, seeds 0 and 9007199254740991
// (2^53 - 1); the refused table has the neighbours just outside. They also fix that a value may
// follow a space or "=", that options may come in either order ("--semente" before "--simular"),
// and that the plot's ending is matched whatever its case ("Aula.SVG"), with the path kept as
// typed.
INSTANTIATE_TEST_SUITE_P(CommandLine, AcceptedLine, ::testing::Values(
    Accepted{"", Mode::Game},
    // Qt's own options, with their values, start the game as before.
    Accepted{"-style Fusion -reverse -platform offscreen --platform=xcb -qwindowtitle x", Mode::Game},
    Accepted{"--laboratorio", Mode::Lab},
    Accepted{"--laboratorio -style Fusion", Mode::Lab},
    Accepted{"--com-laboratorio", Mode::GameWithLab},
    Accepted{"-platform offscreen --com-laboratorio", Mode::GameWithLab},
    Accepted{"--help", Mode::Help},
    Accepted{"-h", Mode::Help},
    Accepted{"--version", Mode::Version},
    Accepted{"-v -style Fusion", Mode::Version},
    Accepted{"--analise", Mode::Analysis},
    Accepted{"--analise --formato json", Mode::Analysis, ReportFormat::Json},
    Accepted{"--analise --formato csv", Mode::Analysis, ReportFormat::Csv},
    Accepted{"--formato=csv --simular 3 --grafico a.svg", Mode::Simulation, ReportFormat::Csv, 3, std::nullopt, "a.svg"},
    Accepted{"--simular 1", Mode::Simulation, ReportFormat::Text, 1},
    Accepted{"--simular=1000000000", Mode::Simulation, ReportFormat::Text, 1'000'000'000},
    Accepted{"--simular 500 --semente 0", Mode::Simulation, ReportFormat::Text, 500, 0},
    Accepted{"--semente 9007199254740991 --simular 7 --formato json", Mode::Simulation, ReportFormat::Json, 7,
             9'007'199'254'740'991},
    Accepted{"--simular 10 --grafico aula.png", Mode::Simulation, ReportFormat::Text, 10, std::nullopt, "aula.png"},
    Accepted{"--simular 10 --grafico dir/Aula.SVG", Mode::Simulation, ReportFormat::Text, 10, std::nullopt,
             "dir/Aula.SVG"}));

// The unnamed namespace keeps this type apart from the differently shaped Refused in
// plot_file_test.cpp, so both tests can be linked into one program.
struct Refused {
    const char* line;
    const char* reason; // a part of the one-line message
};

void PrintTo(const Refused& row, std::ostream* out) { *out << '"' << row.line << '"'; }

class RefusedLine : public ::testing::TestWithParam<Refused> {};

// Looks for the reason anywhere in the message, so a row may give the full wording or just the
// value quoted back. The message must also hold no line break.
TEST_P(RefusedLine, SaysWhyOnOneLine)
{
    const Refused& row = GetParam();
    const auto parsed = ParseCommandLine(Split(row.line));
    // Stops here for a line that was accepted by mistake, as the std::get after it would throw.
    ASSERT_TRUE(std::holds_alternative<CommandLineError>(parsed));
    const QString message = std::get<CommandLineError>(parsed).message;
    EXPECT_TRUE(message.contains(QString::fromUtf8(row.reason))) << message.toStdString();
    EXPECT_FALSE(message.contains(QLatin1Char('\n')));
}

// Several rows fix which complaint wins or where a value begins. "-5" after "--simular" is taken
// as a bad value, but "-reverse" means the value is missing; "--simular=" has a value, an empty
// one. A stray word is reported before the lab's conflicts, and "--laboratorio --semente 3" blames
// the lab rather than the missing "--simular". The 23-digit count must be refused and quoted
// whole, not wrapped into range. Unlike the plot's ending, the format is case-sensitive: "CSV" is
// refused.
INSTANTIATE_TEST_SUITE_P(CommandLine, RefusedLine, ::testing::Values(
    Refused{"--desconhecida", "opção desconhecida: --desconhecida"},
    Refused{"-x", "opção desconhecida: -x"},
    Refused{"jogo", "argumento inesperado: «jogo»"},
    Refused{"--simular", "falta o valor de --simular"},
    Refused{"--simular -reverse", "falta o valor de --simular"},
    Refused{"--simular 0", "de 1 a 1000000000, não «0»"},
    Refused{"--simular -5", "não «-5»"},
    Refused{"--simular +5", "não «+5»"},
    Refused{"--simular cinco", "não «cinco»"},
    Refused{"--simular 1e6", "não «1e6»"},
    Refused{"--simular 2.5", "não «2.5»"},
    Refused{"--simular 1000000001", "não «1000000001»"},
    Refused{"--simular 99999999999999999999999", "não «99999999999999999999999»"},
    Refused{"--simular=", "não «»"},
    Refused{"--simular 5 --simular 6", "--simular foi dada mais de uma vez"},
    Refused{"--simular 5 --semente -1", "--semente pede um número inteiro de 0 a 9007199254740991, não «-1»"},
    Refused{"--simular 5 --semente 9007199254740992", "não «9007199254740992»"},
    Refused{"--simular 5 --semente x", "não «x»"},
    Refused{"--simular 5 --formato xml", "--formato só aceita json ou csv, não «xml»"},
    Refused{"--simular 5 --formato CSV", "não «CSV»"},
    Refused{"--simular 5 --grafico aula.jpg", "terminado em .png ou .svg, não «aula.jpg»"},
    Refused{"--simular 5 --grafico aula", "não «aula»"},
    Refused{"--simular 5 --grafico dir/.png", "um nome de ficheiro antes de «.png»"},
    Refused{"--analise --simular 5", "--analise e --simular não se pedem juntas"},
    Refused{"--analise --semente 3", "--semente só serve com --simular"},
    Refused{"--analise --grafico a.png", "--grafico só serve com --simular"},
    Refused{"--formato json", "--formato só serve com --analise ou --simular"},
    Refused{"--analise --analise", "--analise foi dada mais de uma vez"},
    Refused{"--laboratorio --simular 5", "--laboratorio não se pede com --simular"},
    Refused{"--laboratorio --analise", "--laboratorio não se pede com --analise"},
    Refused{"--laboratorio --semente 3", "--laboratorio não se pede com --semente"},
    Refused{"--laboratorio jogo", "argumento inesperado: «jogo»"},
    Refused{"--com-laboratorio --simular 5", "--com-laboratorio não se pede com --simular"},
    Refused{"--com-laboratorio --formato csv", "--com-laboratorio não se pede com --formato"},
    Refused{"--com-laboratorio --laboratorio", "--laboratorio e --com-laboratorio não se pedem juntas"},
    Refused{"--com-laboratorio --com-laboratorio", "--com-laboratorio foi dada mais de uma vez"},
    // Another rule.
    Refused{"--fichas 40", "--fichas só serve com --analise, --simular ou --regras-justas"},
    Refused{"--sem-reserva", "--sem-reserva só serve com --analise, --simular ou --regras-justas"},
    Refused{"--analise --fichas 0", "--fichas pede um número de fichas de 1 a 60, não «0»"},
    Refused{"--analise --fichas 61", "não «61»"},
    Refused{"--analise --fichas 4O", "não «4O»"},
    Refused{"--analise --diferencas 0,0", "--diferencas pede diferenças de 0 a 5, cada uma uma vez, separadas por vírgulas (ou \"nenhuma\"), não «0,0»"},
    Refused{"--analise --diferencas 6", "não «6»"},
    Refused{"--analise --diferencas 0,,1", "não «0,,1»"},
    Refused{"--analise --diferencas=", "não «»"},
    Refused{"--analise --ganhos 2", "--ganhos pede as fichas que o 1º e o 2º jogador levam por lançamento, de 1 a 5, separadas por uma vírgula (como 1,2), não «2»"},
    Refused{"--analise --ganhos 1,6", "não «1,6»"},
    Refused{"--analise --ganhos 0,2", "não «0,2»"},
    Refused{"--analise --ganhos 1,2,3", "não «1,2,3»"},
    Refused{"--analise --fichas 3 --fichas 4", "--fichas foi dada mais de uma vez"},
    Refused{"--simular 5 --fichas 10 --grafico a.png", "--grafico ainda só serve com a regra do jogo"},
    Refused{"--regras-justas 10-60 --simular 5", "--regras-justas não se pede com --simular"},
    Refused{"--regras-justas 10-60 --analise", "--regras-justas não se pede com --analise"},
    Refused{"--regras-justas 60-10", "--regras-justas pede as fichas de uma pilha, da menor à maior, de 1 a 60 (como 10-60), não «60-10»"},
    Refused{"--regras-justas 0-10", "não «0-10»"},
    Refused{"--regras-justas 30", "não «30»"},
    Refused{"--regras-justas 10-60 --formato csv", "--regras-justas escreve texto ou JSON, não CSV"},
    Refused{"--regras-justas 10-60 --semente 3", "--semente só serve com --simular"},
    Refused{"--laboratorio --regras-justas 10-60", "--laboratorio não se pede com --regras-justas"},
    Refused{"--com-laboratorio --ganhos 1,1", "--com-laboratorio não se pede com --ganhos"}));

// What a line does to the rule, kept apart from Accepted so that those rows need not spell out a
// rule. The pile range defaults to the one expected when "--regras-justas" isn't given.
struct RuleLine {
    const char* line;
    Mode mode;
    GameRule rule;
    // Whether an option of the rule was given, not whether the rule differs from the game's:
    // "--analise --fichas 30" yields kGameRule and still counts as changed. "--regras-justas
    // 10-60" alone doesn't, as it sets the range to search and leaves the rule as it was.
    bool changed = true;
    int smallestPile = 1;
    int largestPile = kLargestRulePile;
};

void PrintTo(const RuleLine& row, std::ostream* out) { *out << '"' << row.line << '"'; }

class RuleOptions : public ::testing::TestWithParam<RuleLine> {};

// Compares the whole rule, so an option that disturbs a field it doesn't name fails here as well.
TEST_P(RuleOptions, ChangeTheRuleFromTheGamesOwn)
{
    const RuleLine& row = GetParam();
    const auto parsed = ParseCommandLine(Split(row.line));
    ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed))
        << std::get<CommandLineError>(parsed).message.toStdString();
    const CommandLine& line = std::get<CommandLine>(parsed);
    EXPECT_EQ(line.mode, row.mode);
    EXPECT_EQ(line.rule, row.rule);
    EXPECT_EQ(line.ruleChanged, row.changed);
    EXPECT_EQ(line.smallestPile, row.smallestPile);
    EXPECT_EQ(line.largestPile, row.largestPile);
}

// In firstPlayerDifferences bit d stands for difference d: "0,1,2" gives 0b000111, "5,3" sets bits
// 5 and 3 and gives 0b101000 whatever the order, and "nenhuma" gives 0. Fields without an option
// keep the game's values: 30 chips, differences 0 to 2, gains 1 and 2, with the reserve. A range
// of one pile, "7-7", is accepted.
INSTANTIATE_TEST_SUITE_P(CommandLine, RuleOptions, ::testing::Values(
    RuleLine{"--analise", Mode::Analysis, kGameRule, false},
    RuleLine{"--analise --fichas 40 --diferencas 0,1,2 --ganhos 1,2 --sem-reserva", Mode::Analysis,
             {.pileChips = 40, .firstPlayerDifferences = 0b000111, .firstGain = 1, .secondGain = 2, .reserve = false}},
    // The game's own rule given in full is still asked for as another.
    RuleLine{"--analise --fichas 30", Mode::Analysis, kGameRule},
    RuleLine{"--simular 9 --diferencas 5,3 --formato json", Mode::Simulation,
             {.pileChips = 30, .firstPlayerDifferences = 0b101000, .firstGain = 1, .secondGain = 2, .reserve = true}},
    RuleLine{"--analise --diferencas nenhuma --ganhos 5,1", Mode::Analysis,
             {.pileChips = 30, .firstPlayerDifferences = 0, .firstGain = 5, .secondGain = 1, .reserve = true}},
    RuleLine{"--fichas=1 --analise", Mode::Analysis,
             {.pileChips = 1, .firstPlayerDifferences = 0b000111, .firstGain = 1, .secondGain = 2, .reserve = true}},
    RuleLine{"--regras-justas 10-60", Mode::FairRules, kGameRule, false, 10, 60},
    RuleLine{"--regras-justas 7-7 --sem-reserva --formato json", Mode::FairRules,
             {.pileChips = 30, .firstPlayerDifferences = 0b000111, .firstGain = 1, .secondGain = 2, .reserve = false},
             true, 7, 7}));

// The names are searched as plain text, and "--com-laboratorio" can't stand in for
// "--laboratorio", having a single dash before that word. The last entry includes a line break, so
// wrapping the usage text differently there fails the test. 130 and 143 follow the shell's habit
// of 128 plus the signal's number: 2 for SIGINT, 15 for SIGTERM.
TEST(CommandLine, UsageListsEveryOptionAndTheExitStatuses)
{
    const QString usage = UsageText();
    for (const char* option : {"--help", "--version", "--laboratorio", "--com-laboratorio", "--analise", "--simular N",
                               "--semente S", "--formato json", "--formato csv",
                               "--grafico FICHEIRO", "--fichas N", "--diferencas D,D...", "--ganhos G1,G2",
                               "--sem-reserva", "--regras-justas DE-ATE", "-style", "-platform", "-reverse", "2 opções inválidas",
                               "130 simulação interrompida", "143 simulação terminada\npor SIGTERM"})
        EXPECT_TRUE(usage.contains(QString::fromUtf8(option))) << option;
}

} // namespace
} // namespace tarvelo::cli
