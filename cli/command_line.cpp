/*
 * Checks the program's arguments and turns them into one CommandLine or the first refusal met, and
 * builds the usage and version texts. ParseCommandLine drops Qt's own options, lets
 * QCommandLineParser split the rest, then narrows down: malformed input first, then help or
 * version, the lab windows, and clashes between modes. ReadRule fills in the rule before a report
 * mode is chosen, and ReadSimulation completes a simulation's line with its own values. Later
 * steps rely on earlier ones having returned, so the order of the checks matters.
 */
#include "cli/command_line.h"

#include "cli/argument_text.h"
#include "cli/language_option.h"
#include "cli/rule_options.h"
#include "cli/said.h"
#include "ui/lab_view.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>
#include <tuple>
#include <utility>

namespace tarvelo::cli {
namespace {

// The options every Qt application takes, which QGuiApplication and
// QApplication read for themselves when the game starts.
constexpr std::array<std::string_view, 18> kQtOptionsWithValue{
    "style", "stylesheet", "platform", "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "display", "geometry",
    "title", "name", "icon", "qmljsdebugger", "dialogs", "fontengine"};
// These take no value, so the argument after one of them is kept. A name that moves between the
// two lists changes whether its neighbour is swallowed.
constexpr std::array<std::string_view, 6> kQtFlags{"reverse", "widgetcount", "nograb", "dograb", "sync",
                                                    "testability"};

// The names parameter is generic because the two lists are arrays of different sizes. The
// comparison is exact, including case.
bool Among(const QString& name, const auto& names)
{
    return std::any_of(names.begin(), names.end(), [&](std::string_view known) {
        return name == QLatin1String(known.data(), static_cast<qsizetype>(known.size()));
    });
}

// Qt takes its options with one dash or two, and a value either after "="
// or as the next argument.
QStringList WithoutQtOptions(const QStringList& arguments)
{
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // A lone "-" does not count as an option and is kept. For an argument without a dash, word
        // and name below lose their first character, but they are then never consulted.
        const bool dashed = argument.startsWith(QLatin1Char('-')) && argument.size() > 1;
        // "--style=fusion" gives the word "style=fusion" and the name "style"; "-style" gives
        // "style" for both, and having no "=" it takes the next argument with it.
        const QString word = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const QString name = word.section(QLatin1Char('='), 0, 0);
        if (dashed && Among(name, kQtOptionsWithValue)) {
            if (!word.contains(QLatin1Char('=')))
                ++i; // its value
        } else if (!dashed || !Among(name, kQtFlags)) {
            kept << argument;
        }
    }
    return kept;
}

// The name may be one the user typed, hence OneLine: a control character in an unknown option must
// not reach the message raw.
QString Dashed(const QString& name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + OneLine(name);
}

// A whole number written in plain decimal digits, nothing else.
std::optional<std::uint64_t> Digits(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        const auto digit = static_cast<std::uint64_t>(c.unicode() - u'0');
        // Tests before multiplying, since unsigned overflow would wrap silently. With the maximum
        // 18446744073709551615 and value 1844674407370955161, the digit 5 still fits, while for 6
        // the bound drops to 1844674407370955160 and the number is refused.
        if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

// The options the parser knows, built anew for each parse. A value name such as "N" is what makes
// an option take a value; the empty string before it is the description, which UsageText supplies
// by hand instead. Messages use the first or last of an option's names, so the long name comes
// last where there are two.
struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")}};
    QCommandLineOption lab{QStringLiteral("laboratorio")};
    QCommandLineOption gameWithLab{QStringLiteral("com-laboratorio")};
    QCommandLineOption analysis{QStringLiteral("analise")};
    QCommandLineOption simulate{QStringLiteral("simular"), QString(), QStringLiteral("N")};
    QCommandLineOption seed{QStringLiteral("semente"), QString(), QStringLiteral("S")};
    QCommandLineOption format{QStringLiteral("formato"), QString(), QStringLiteral("json|csv")};
    QCommandLineOption plot{QStringLiteral("grafico"), QString(), QStringLiteral("FICHEIRO")};
    QCommandLineOption pile{QStringLiteral("fichas"), QString(), QStringLiteral("N")};
    QCommandLineOption differences{QStringLiteral("diferencas"), QString(), QStringLiteral("D,D...")};
    QCommandLineOption gains{QStringLiteral("ganhos"), QString(), QStringLiteral("G1,G2")};
    QCommandLineOption noReserve{QStringLiteral("sem-reserva")};
    QCommandLineOption fairRules{QStringLiteral("regras-justas"), QString(), QStringLiteral("DE-ATE")};
    // Read before anything is said (LanguageOption), checked here like the rest.
    QCommandLineOption language{QStringLiteral("lingua"), QString(), QStringLiteral("en|pt")};

    // An option has to be listed here to be recognised at all, and to be covered by the check
    // against giving it twice.
    [[nodiscard]] QList<QCommandLineOption> All() const
    {
        return {help, version, lab, gameWithLab, analysis, simulate, seed, format, plot,
                pile, differences, gains, noReserve, fairRules, language};
    }
    // The pointers lead into this object, so they hold only as long as it lives. An option listed
    // here counts as changing the rule and is refused without a mode that uses a rule.
    [[nodiscard]] std::array<const QCommandLineOption*, 4> RuleOptions() const
    {
        return {&pile, &differences, &gains, &noReserve};
    }
};

std::variant<CommandLine, CommandLineError> Refuse(QString message)
{
    return CommandLineError{std::move(message)};
}

// The rule the options change from the game's own; nothing read when none
// is given.
std::optional<QString> ReadRule(const QCommandLineParser& parser, const Options& options, CommandLine& line)
{
    // Giving an option is enough, whatever its value: "--fichas 30" marks the rule as changed even
    // though the usage text names 30 as the game's own pile.
    for (const QCommandLineOption* option : options.RuleOptions())
        line.ruleChanged = line.ruleChanged || parser.isSet(*option);
    if (parser.isSet(options.pile)) {
        const auto pile = ReadPile(parser.value(options.pile));
        // Each reader returns either its value or the refusal as a QString, which goes back
        // unchanged. An empty optional at the end therefore means success.
        if (const auto* refusal = std::get_if<QString>(&pile))
            return *refusal;
        line.rule.pileChips = std::get<int>(pile);
    }
    if (parser.isSet(options.differences)) {
        const auto differences = ReadDifferences(parser.value(options.differences));
        if (const auto* refusal = std::get_if<QString>(&differences))
            return *refusal;
        line.rule.firstPlayerDifferences = std::get<DifferenceSet>(differences);
    }
    if (parser.isSet(options.gains)) {
        const auto gains = ReadGains(parser.value(options.gains));
        if (const auto* refusal = std::get_if<QString>(&gains))
            return *refusal;
        std::tie(line.rule.firstGain, line.rule.secondGain) = std::get<std::pair<int, int>>(gains);
    }
    line.rule.reserve = !parser.isSet(options.noReserve);
    return std::nullopt;
}

// Takes its own copy of line, in which the rule and the format are already set. The caller has
// ruled out the conflicting modes, so only the values that belong to a simulation are left to
// check.
std::variant<CommandLine, CommandLineError> ReadSimulation(const QCommandLineParser& parser, const Options& options,
                                                           CommandLine line)
{
    line.mode = Mode::Simulation;
    const QString matches = parser.value(options.simulate);
    const auto count = Digits(matches);
    // Digits gives nothing for text such as "+5", "1e6" or an empty value, so the count is only
    // dereferenced when there is one. Zero matches are refused too.
    if (!count || *count < 1 || *count > ui::kMostSimulatedMatches)
        return Refuse(Said(Filled(Text("--simular pede um número de partidas de 1 a {most}, não {value}"),
                                  {{"most", std::to_string(ui::kMostSimulatedMatches)},
                                   {"value", Std(Quoted(matches))}})));
    line.matches = *count;

    if (parser.isSet(options.seed)) {
        const QString seed = parser.value(options.seed);
        // An unreadable seed leaves line.seed empty, which elsewhere means that none was given, so
        // it must be refused here rather than passed on as a request for a drawn one.
        line.seed = Digits(seed);
        if (!line.seed || *line.seed > ui::kLargestSeed)
            return Refuse(Said(Filled(Text("--semente pede um número inteiro de 0 a {most}, não {value}"),
                                      {{"most", std::to_string(ui::kLargestSeed)}, {"value", Std(Quoted(seed))}})));
    }
    if (parser.isSet(options.plot)) {
        // The ending is checked before the length, so the last four characters are known to be the
        // extension when the second message quotes them. "plots/.png" has the file name ".png", 4
        // characters, and is refused; "plots/a.png" has 5 and passes.
        line.plotPath = parser.value(options.plot);
        if (!line.plotPath.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) &&
            !line.plotPath.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
            return Refuse(Said(Filled(Text("--grafico pede um ficheiro terminado em .png ou .svg, não {value}"),
                                      {{"value", Std(Quoted(line.plotPath))}})));
        // ".png" alone names no file.
        if (QFileInfo(line.plotPath).fileName().size() <= 4)
            return Refuse(Said(Filled(Text("--grafico pede um nome de ficheiro antes de {value}"),
                                      {{"value", Std(Quoted(line.plotPath.right(4)))}})));
    }
    return line;
}

} // namespace

std::variant<CommandLine, CommandLineError> ParseCommandLine(const QStringList& arguments)
{
    const Options options;
    QCommandLineParser parser;
    // Makes "-fichas 10" mean the same as "--fichas 10" instead of a cluster of one-letter
    // options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(options.All());
    const QStringList ours = WithoutQtOptions(arguments);
    // The parser reads the first argument as the program's name.
    if (!parser.parse(QStringList{QStringLiteral("tarvelo")} + ours)) {
        // The parser reports unknown names without their dashes, so Dashed puts them back.
        if (!parser.unknownOptionNames().isEmpty())
            return Refuse(Said(
                Filled(Text("opção desconhecida: {option}"),
                       {{"option", Std(Dashed(parser.unknownOptionNames().first()))}})));
        // Otherwise an option that needs a value came last, without one.
        return Refuse(Said(Filled(Text("falta o valor de {option}"), {{"option", Std(OneLine(ours.last()))}})));
    }
    if (!parser.positionalArguments().isEmpty())
        return Refuse(Said(Filled(Text("argumento inesperado: {value}"),
                                  {{"value", Std(Quoted(parser.positionalArguments().first()))}})));
    // optionNames() lists every option as often as it was given.
    for (const QCommandLineOption& option : options.All()) {
        // Counted over all the names of the option, so "-h --help" gives 1 + 1 = 2 and is refused
        // as a repeated --help.
        qsizetype given = 0;
        for (const QString& name : option.names())
            given += parser.optionNames().count(name);
        if (given > 1)
            return Refuse(Said(Filled(Text("{option} foi dada mais de uma vez"),
                                      {{"option", Std(Dashed(option.names().last()))}})));
    }

    // Comes before help and version, so an unknown language is refused even beside --help.
    if (parser.isSet(options.language) && !ProgramLanguage(parser.value(options.language))) {
        std::string offered;
        for (const std::string& language : OfferedLanguages())
            offered += (offered.empty() ? "" : ", ") + language;
        return Refuse(Said(Filled(Text("--lingua aceita uma destas línguas: {languages}; não {value}"),
                                  {{"languages", offered}, {"value", Std(Quoted(parser.value(options.language)))}})));
    }

    CommandLine line;
    // Help wins when both are given. Returning here skips the checks on combinations, so "--help
    // --semente 5" shows the help instead of a refusal.
    if (parser.isSet(options.help) || parser.isSet(options.version)) {
        line.mode = parser.isSet(options.help) ? Mode::Help : Mode::Version;
        return line;
    }

    const bool analysis = parser.isSet(options.analysis);
    const bool simulation = parser.isSet(options.simulate);
    if (parser.isSet(options.lab) && parser.isSet(options.gameWithLab))
        return Refuse(Said(Text("--laboratorio e --com-laboratorio não se pedem juntas")));
    // At most one of the two windows is set by now. --lingua is absent from the list below because
    // it goes with either; a new option that only serves reports belongs in it.
    for (const auto& [window, mode] : {std::pair{&options.lab, Mode::Lab}, {&options.gameWithLab, Mode::GameWithLab}}) {
        if (!parser.isSet(*window))
            continue;
        // The lab window runs its own simulations.
        for (const QCommandLineOption* option : {&options.analysis, &options.simulate, &options.seed, &options.format,
                                                 &options.plot, &options.fairRules, &options.pile,
                                                 &options.differences, &options.gains, &options.noReserve}) {
            // The option named is the first in the order of this list, not the first one typed.
            if (parser.isSet(*option))
                return Refuse(Said(Filled(Text("--{window} não se pede com --{option}"),
                                          {{"window", Std(window->names().first())},
                                           {"option", Std(option->names().first())}})));
        }
        // Returns before ReadRule, so a lab line keeps the default rule.
        line.mode = mode;
        return line;
    }
    if (analysis && simulation)
        return Refuse(Said(Text("--analise e --simular não se pedem juntas")));
    const bool fairRules = parser.isSet(options.fairRules);
    // Past this check at most one of analysis, simulation and fairRules is true, so the order of
    // the branches at the end does not decide between them.
    if (fairRules && (analysis || simulation))
        return Refuse(Said(Filled(Text("--regras-justas não se pede com --{option}"),
                                  {{"option", analysis ? "analise" : "simular"}})));
    for (const QCommandLineOption* option : options.RuleOptions()) {
        if (parser.isSet(*option) && !analysis && !simulation && !fairRules)
            return Refuse(Said(Filled(Text("--{option} só serve com --analise, --simular ou --regras-justas"),
                                      {{"option", Std(option->names().first())}})));
    }
    // Has to run before the plot check, which reads ruleChanged, and before the returns below,
    // since all three report modes carry line.rule.
    if (const auto refusal = ReadRule(parser, options, line))
        return Refuse(*refusal);
    // Only ReadSimulation reads these two, so in any other mode they would be ignored without a
    // word.
    for (const QCommandLineOption* option : {&options.seed, &options.plot}) {
        if (parser.isSet(*option) && !simulation)
            return Refuse(Said(Filled(Text("--{option} só serve com --simular"),
                                      {{"option", Std(option->names().first())}})));
    }
    if (parser.isSet(options.format)) {
        if (!analysis && !simulation && !fairRules)
            return Refuse(Said(Text("--formato só serve com --analise ou --simular")));
        // The match is case-sensitive: "JSON" is refused. Without the option the format stays
        // Text.
        const QString format = parser.value(options.format);
        if (format == QLatin1String("json"))
            line.format = ReportFormat::Json;
        else if (format == QLatin1String("csv"))
            line.format = ReportFormat::Csv;
        else
            return Refuse(Said(Filled(Text("--formato só aceita json ou csv, não {value}"),
                                      {{"value", Std(Quoted(format))}})));
    }
    // The plot is drawn for the game's own rule only.
    if (line.ruleChanged && parser.isSet(options.plot))
        return Refuse(Said(Text("--grafico ainda só serve com a regra do jogo")));
    // CSV is refused only here because the format check above accepts it for every report mode.
    if (fairRules) {
        if (line.format == ReportFormat::Csv)
            return Refuse(Said(Text("--regras-justas escreve texto ou JSON, não CSV")));
        const auto range = ReadPileRange(parser.value(options.fairRules));
        if (const auto* refusal = std::get_if<QString>(&range))
            return Refuse(*refusal);
        std::tie(line.smallestPile, line.largestPile) = std::get<std::pair<int, int>>(range);
        line.mode = Mode::FairRules;
        return line;
    }
    if (analysis) {
        line.mode = Mode::Analysis;
        return line;
    }
    if (simulation)
        return ReadSimulation(parser, options, line);
    // Reached with no option left but perhaps --lingua, so the line still has its defaults and
    // Mode::Game.
    return line;
}

QString UsageText()
{
    // Written by hand as one translatable text, so a change to Options needs a matching change
    // here. The limits for --simular and --semente are spelled out as well, whereas the refusals
    // take them from the ui constants; both have to agree. Only {page} is filled in.
    return Said(Filled(Text(
        "Utilização: tarvelo [opção...]\n"
        "\n"
        "Sem opções, abre o jogo de dados Tarvelo para dois jogadores.\n"
        "As opções abaixo respondem à pergunta da aula, o jogo é justo?, numa\n"
        "janela (--laboratorio, --com-laboratorio) ou sem abrir janelas (as outras).\n"
        "\n"
        "Opções:\n"
        "  -h, --help           mostra esta ajuda\n"
        "  -v, --version        mostra a versão do programa\n"
        "  --laboratorio        abre o laboratório \"O jogo é justo?\": os 36 pares de\n"
        "                       faces, as probabilidades exatas ao lado de 50%, uma\n"
        "                       simulação com o seu gráfico e as partidas da turma\n"
        "  --com-laboratorio    abre o jogo e, ao lado, o laboratório, que oferece as\n"
        "                       partidas acabadas deste jogo como partidas da turma;\n"
        "                       \"Sair\" fecha os dois\n"
        "  --analise            calcula as probabilidades exatas de uma partida: vitória\n"
        "                       de cada jogador, número de lançamentos, reserva entregue\n"
        "                       e fichas a mais para a grelha\n"
        "  --simular N          joga N partidas (de 1 a 1000000000) com os dados do jogo\n"
        "                       em todos os núcleos e compara as frequências com as\n"
        "                       probabilidades exatas\n"
        "  --semente S          semente dos dados da simulação (inteiro de 0 a\n"
        "                       9007199254740991): a mesma semente e o mesmo N repetem\n"
        "                       os mesmos resultados; sem ela, é sorteada e mostrada\n"
        "  --formato json       escreve o resultado como um objeto JSON\n"
        "  --formato csv        escreve o resultado como CSV para uma folha de cálculo\n"
        "                       (resumo, lançamentos por partida e, na simulação, a\n"
        "                       frequência ao longo das partidas; campos separados por\n"
        "                       \";\" quando a vírgula é o separador decimal)\n"
        "  --grafico FICHEIRO   desenha a frequência das vitórias do 1º jogador em\n"
        "                       FICHEIRO.png ou FICHEIRO.svg\n"
        "  --lingua en|pt       a língua do programa (en: inglês, pt: português); sem\n"
        "                       ela, a das definições (LANGUAGE, LC_ALL, LC_MESSAGES,\n"
        "                       LANG)\n"
        "\n"
        "E se mudássemos as regras? --analise e --simular jogam outra regra com:\n"
        "  --fichas N           fichas da pilha (de 1 a 60; o jogo tem 30)\n"
        "  --diferencas D,D...  diferenças das faces que dão o lançamento ao 1º\n"
        "                       jogador (de 0 a 5, ou nenhuma; o jogo: 0,1,2)\n"
        "  --ganhos G1,G2       fichas que o 1º e o 2º jogador levam por lançamento\n"
        "                       (de 1 a 5; o jogo: 1,2)\n"
        "  --sem-reserva        joga sem a ficha vermelha de reserva\n"
        "  --regras-justas DE-ATE  as regras mais perto de um jogo justo com pilhas\n"
        "                       de DE a ATE fichas e todos os ganhos, com as\n"
        "                       diferenças e a reserva das opções acima\n"
        "\n"
        "O mesmo jogo, numa página que se abre em qualquer navegador sem rede e se\n"
        "copia para um tablet ou uma pen: {page}\n"
        "\n"
        "Também aceita as opções próprias do Qt (-style, -platform, -reverse...).\n"
        "Ctrl-C interrompe uma simulação sem escrever resultados.\n"
        "\n"
        "Estado de saída: 0 concluído; 1 o jogo não encontrou ecrã gráfico, ou os\n"
        "resultados ou o gráfico não se puderam escrever; 2 opções inválidas;\n"
        "130 simulação interrompida com Ctrl-C (SIGINT); 143 simulação terminada\n"
        "por SIGTERM.\n"),
                       {{"page", TARVELO_INSTALLED_PAGE}}));
}

QString VersionText()
{
    // The pieces are joined at compile time, so TARVELO_VERSION has to be a string literal.
    return QStringLiteral("tarvelo " TARVELO_VERSION "\n");
}

} // namespace tarvelo::cli
