#include "ui/lab_view.h"

#include "core/results.h"
#include "ui/chips_text.h"
#include "ui/name_in_sentence.h"
#include "lab/tally_verdict.h"
#include "lab/throw_pairs.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <cstdint>
#include <random>

namespace tarvelo::ui {
namespace {

constexpr std::uint64_t kEveryMatchUpTo = 100;
constexpr int kPointsPerDecade = 60;

// The board's own colours: its blue chip for the first player's pairs, the
// teal of its labels for the second's.
constexpr std::uint32_t kFirstPlayerCell = 0x0000FF;
constexpr std::uint32_t kSecondPlayerCell = 0x00C0C0;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;

const char* Ordinal(Player player)
{
    return player == Player::First ? "1º" : "2º";
}

bool IsPowerOfTen(std::uint64_t n)
{
    while (n % 10 == 0 && n > 1)
        n /= 10;
    return n == 1;
}

// A share as a percentage with two decimals, rounded exactly from its
// fraction.
std::string Percent(const lab::Fraction& fraction, std::string_view separator)
{
    return FormatFrequency(fraction.numerator, fraction.denominator, separator);
}

std::string Percent(std::uint64_t count, std::uint64_t of, std::string_view separator)
{
    return FormatFrequency(static_cast<std::int64_t>(count), static_cast<std::int64_t>(of), separator);
}

// A share already a double (an interval's bounds), to `decimals` of a percent.
std::string Percent(double share, std::string_view separator, int decimals = 2)
{
    const double scale = std::pow(10.0, decimals);
    return FormatNumber(std::round(share * 100 * scale) / scale, separator) + "%";
}

std::string FractionText(const lab::Fraction& fraction)
{
    const lab::Fraction reduced = fraction.Reduced();
    return FormatNumber(reduced.numerator) + "/" + FormatNumber(reduced.denominator);
}

std::string Rounded(double value, int decimals, std::string_view separator)
{
    const double scale = std::pow(10.0, decimals);
    return FormatNumber(std::round(value * scale) / scale, separator);
}

// Two significant digits: "cerca de 5300 partidas" is the honest precision
// of a sample-size estimate.
std::uint64_t RoundedToTwoDigits(std::uint64_t n)
{
    std::uint64_t scale = 1;
    while (n / scale >= 100)
        scale *= 10;
    return (n + scale / 2) / scale * scale;
}

void AddPairs(LabView& view)
{
    const auto pairs = lab::ThrowPairs();
    view.pairsHeading = "Porque parece justo cada lançamento";
    view.pairs.caption = "Os 36 pares de faces dos dois dados e quem ganha com cada um";
    view.pairs.columns = {"1º dado \\ 2º dado"};
    for (int face = 1; face <= kDieFaces; ++face)
        view.pairs.columns.push_back(FormatNumber(face));

    int firstPairs = 0;
    int firstChips = 0;
    int secondChips = 0;
    int largestFirstDifference = 0;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const lab::ThrowPair& pair = pairs[i];
        const bool first = pair.gainer == Player::First;
        if (pair.die2 == 1)
            view.pairs.rows.push_back({FormatNumber(pair.die1)});
        const std::string text = std::string(Ordinal(pair.gainer)) + ": " + ChipsText(pair.chips);
        view.pairs.rows.back().push_back(text);
        view.pairCells[i] = {text, pair.gainer, first ? kFirstPlayerCell : kSecondPlayerCell,
                             first ? kWhite : kBlack};
        if (first) {
            ++firstPairs;
            firstChips = pair.chips;
            largestFirstDifference = std::max(largestFirstDifference, std::abs(pair.die1 - pair.die2));
        } else {
            secondChips = pair.chips;
        }
    }

    const int all = lab::kFacePairs;
    const int secondPairs = all - firstPairs;
    const auto share = [&](int count) {
        const int common = std::gcd(count, all);
        return FormatNumber(count / common) + "/" + FormatNumber(all / common);
    };
    const int gainNumerator = firstPairs * firstChips;
    const int gainCommon = std::gcd(gainNumerator, all);
    view.pairsLines = {
        FormatNumber(firstPairs) + " dos " + FormatNumber(all) + " pares (diferença das faces de 0 a " +
            FormatNumber(largestFirstDifference) + ") dão " + ChipsText(firstChips) + " ao 1º jogador; os outros " +
            FormatNumber(secondPairs) + " dão " + ChipsText(secondChips) + " ao 2º jogador.",
        "Em cada lançamento os dois esperam ganhar o mesmo: " + share(firstPairs) + " × " + ChipsText(firstChips) +
            " = " + share(secondPairs) + " × " + ChipsText(secondChips) + " = " + FormatNumber(gainNumerator / gainCommon) +
            "/" + FormatNumber(all / gainCommon) + " de ficha.",
    };
}

void AddOdds(LabView& view, const lab::MatchOdds& odds, std::string_view separator)
{
    view.oddsHeading = "Porque não é justa a partida";
    view.odds.caption = "Probabilidade de ganhar uma partida";
    view.odds.columns = {"Quem ganha", "Fração exata", "Percentagem"};
    const lab::Fraction fair{1, 2};
    view.odds.rows = {
        {"1º jogador", FractionText(odds.player1Wins), Percent(odds.player1Wins, separator)},
        {"2º jogador", FractionText(odds.player2Wins), Percent(odds.player2Wins, separator)},
        {"Num jogo justo, cada um", FractionText(fair), Percent(fair, separator)},
    };
    const double gap = (odds.player2Wins.Value() - fair.Value()) * 100;
    view.oddsLines = {
        "O 2º jogador ganha mais vezes: " + Rounded(gap, 2, separator) + " pontos percentuais acima de 50%.",
        "Uma partida dura em média " + Rounded(odds.expectedThrows.Value(), 4, separator) + " lançamentos (" +
            FractionText(odds.expectedThrows) + ").",
        "A ficha vermelha de reserva vai para o 2º jogador em " + Percent(odds.reserveHandedOut, separator) +
            " das partidas.",
    };
}

void AddThrowsDistribution(LabView& view, const lab::MatchOdds& odds, const SimulationRun* run,
                           std::string_view separator)
{
    LabTable& table = view.throwsDistribution;
    table.caption = "Número de lançamentos de uma partida";
    // Four decimals: the shortest and longest matches are a few in a million.
    constexpr int kDecimals = 4;
    table.columns = {"Lançamentos", "Probabilidade exata", "Percentagem exata"};
    if (run)
        table.columns.insert(table.columns.end(), {"Partidas simuladas", "Percentagem simulada"});
    for (const lab::ThrowsOdds& entry : odds.throwsDistribution) {
        if (entry.probability.numerator == 0)
            continue;
        std::vector<std::string> row{FormatNumber(entry.throws), FractionText(entry.probability),
                                     Percent(entry.probability.Value(), separator, kDecimals)};
        if (run) {
            const lab::SimulationTally& tally = run->result.tally;
            const std::uint64_t matches = tally.matchesByThrows[static_cast<std::size_t>(entry.throws)];
            const double share = static_cast<double>(matches) / static_cast<double>(tally.matches);
            row.insert(row.end(), {FormatNumber(matches), Percent(share, separator, kDecimals)});
        }
        table.rows.push_back(std::move(row));
    }
}

// What a tally says: its share, its interval and whether 50 % lies inside.
std::vector<std::string> VerdictLines(const lab::TallyVerdict& verdict, std::string_view separator)
{
    return {
        "O 1º jogador ganhou " + FormatNumber(verdict.player1Wins) + " de " + MatchesText(verdict.matches) + ": " +
            Percent(verdict.player1Wins, verdict.matches, separator) + ".",
        "Intervalo de confiança a 95% da probabilidade de o 1º jogador ganhar: de " +
            Percent(verdict.interval.low, separator) + " a " + Percent(verdict.interval.high, separator) + ".",
        verdict.fairInside ? "50% está dentro do intervalo: estas partidas ainda não distinguem o jogo de um jogo justo."
                           : "50% fica fora do intervalo: estas partidas mostram que o jogo não é justo.",
    };
}

// gameToUse: the game of this run has matches the fields can take.
void AddClass(LabView& view, const lab::MatchOdds& odds, const ClassTally& tally, bool gameToUse,
              std::string_view separator)
{
    view.classHeading = "As partidas da turma";
    if (tally.matches == 0 && gameToUse)
        view.classLines = {"Ainda não há partidas da turma: escreva-as nos campos acima ou use as deste jogo."};
    else if (tally.matches == 0)
        view.classLines = {"Ainda não há partidas acabadas."};
    else
        view.classLines = VerdictLines(lab::JudgeTally(tally.player1Wins, tally.matches), separator);
    const std::uint64_t needed = RoundedToTwoDigits(lab::MatchesToTellFromFair(odds.player1Wins.Value()));
    view.classLines.push_back("Para distinguir este jogo de um jogo justo (teste a 95%, que acerta 8 vezes em 10) "
                              "são precisas cerca de " +
                              MatchesText(needed) + ".");
}

// "Neste jogo: 8 partidas, 3 ganhas por Ana (1º jogador)."
std::string GameLine(const GameTally& game)
{
    if (game.tally.matches == 0)
        return "Neste jogo ainda não acabou nenhuma partida.";
    const std::uint64_t wins = game.tally.player1Wins;
    const std::string won = wins == 0 ? "nenhuma ganha" : FormatNumber(wins) + (wins == 1 ? " ganha" : " ganhas");
    const std::string by =
        game.player1Name.empty() ? " pelo 1º jogador" : " por " + NameInSentence(game.player1Name) + " (1º jogador)";
    return "Neste jogo: " + MatchesText(game.tally.matches) + ", " + won + by + ".";
}

LabSimulationView SimulationViewOf(const SimulationRun& run, const lab::MatchOdds& odds, std::string_view separator)
{
    const lab::SimulationTally& tally = run.result.tally;
    LabSimulationView view;
    view.heading = "Simulação de " + MatchesText(tally.matches) + " (semente " + FormatNumber(run.seed) + ")";
    const lab::TallyVerdict verdict = lab::JudgeTally(tally.player1Wins, tally.matches);
    view.lines = VerdictLines(verdict, separator);
    view.lines.insert(view.lines.begin() + 2,
                      "A probabilidade exata, " + Percent(odds.player1Wins, separator) +
                          (verdict.interval.Contains(odds.player1Wins.Value()) ? ", está dentro do intervalo."
                                                                                : ", fica fora do intervalo."));
    view.lines.push_back("Média de lançamentos por partida: " +
                         Rounded(static_cast<double>(tally.throws) / static_cast<double>(tally.matches), 4,
                                 separator) +
                         ".");

    view.runningShare.caption = "Frequência relativa das vitórias do 1º jogador ao longo da simulação";
    view.runningShare.columns = {"Partidas", "Vitórias do 1º jogador", "Frequência relativa"};
    for (const lab::FrequencyPoint& point : run.result.points) {
        if (IsPowerOfTen(point.matches) || point.matches == tally.matches)
            view.runningShare.rows.push_back({FormatNumber(point.matches), FormatNumber(point.player1Wins),
                                              Percent(point.player1Wins, point.matches, separator)});
    }
    return view;
}

} // namespace

GameTally GameTallyOf(const Session& session)
{
    const SessionTally& tally = session.tally;
    return {{static_cast<std::uint64_t>(tally.matchesPlayed), static_cast<std::uint64_t>(tally.matchesWonByPlayer1)},
            session.player1Name};
}

std::vector<std::uint64_t> LabCheckpoints(std::uint64_t matches)
{
    std::vector<std::uint64_t> checkpoints;
    if (matches == 0)
        return checkpoints;
    for (std::uint64_t n = 1; n <= std::min(matches, kEveryMatchUpTo); ++n)
        checkpoints.push_back(n);
    // Step k lies at 10^(k/60); every 60th step is a power of ten, computed
    // in integers so it is exact.
    std::uint64_t power = 100;
    for (int step = 2 * kPointsPerDecade + 1;; ++step) {
        if (step % kPointsPerDecade == 0)
            power *= 10;
        const std::uint64_t n = step % kPointsPerDecade == 0
                                    ? power
                                    : static_cast<std::uint64_t>(std::llround(std::pow(10.0, step / double(kPointsPerDecade))));
        if (n >= matches)
            break;
        if (n > checkpoints.back())
            checkpoints.push_back(n);
    }
    if (matches > checkpoints.back())
        checkpoints.push_back(matches);
    return checkpoints;
}

std::uint64_t DrawSeed()
{
    std::random_device device;
    const std::uint64_t seed = (std::uint64_t{device()} << 32) | device();
    return seed & kLargestSeed;
}

std::variant<LabRun, std::string> ReadLabRun(std::string_view matches, std::string_view seed)
{
    // Digits only, as many as fit; spaces may group them.
    const auto whole = [](std::string_view text) -> std::optional<std::uint64_t> {
        std::uint64_t value = 0;
        bool digits = false;
        for (const char c : text) {
            if (c == ' ')
                continue;
            if (c < '0' || c > '9' || value > (UINT64_MAX - 9) / 10)
                return std::nullopt;
            value = value * 10 + static_cast<std::uint64_t>(c - '0');
            digits = true;
        }
        return digits ? std::optional(value) : std::nullopt;
    };
    const auto count = whole(matches);
    if (!count || *count < kLabFewestMatches || *count > kMostSimulatedMatches)
        return "Escolha de " + FormatNumber(kLabFewestMatches) + " a " + FormatNumber(kMostSimulatedMatches) +
               " partidas.";
    const auto drawn = whole(seed);
    if (!drawn || *drawn > kLargestSeed)
        return "A semente é um número inteiro de 0 a " + FormatNumber(kLargestSeed) + ".";
    return LabRun{*count, *drawn};
}

std::string RunningText(std::uint64_t matches)
{
    return "A simular " + MatchesText(matches) + "…";
}

std::string MatchesText(std::uint64_t matches)
{
    return FormatNumber(matches) + (matches == 1 ? " partida" : " partidas");
}

LabView LabViewOf(const LabFacts& facts, std::string_view decimalSeparator)
{
    LabView view;
    view.title = "O jogo é justo?";
    AddPairs(view);
    AddOdds(view, facts.odds, decimalSeparator);
    const SimulationRun* run = facts.simulation ? &*facts.simulation : nullptr;
    AddThrowsDistribution(view, facts.odds, run, decimalSeparator);
    if (facts.game) {
        view.gameLine = GameLine(*facts.game);
        if (facts.game->tally.matches > 0)
            view.gameOffer = GameOffer{"Usar as partidas deste jogo", facts.game->tally};
    }
    AddClass(view, facts.odds, facts.classTally, view.gameOffer.has_value(), decimalSeparator);
    if (run)
        view.simulation = SimulationViewOf(*run, facts.odds, decimalSeparator);
    return view;
}

} // namespace tarvelo::ui
