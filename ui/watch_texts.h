// Every text of the lab's watched matches, whole sentences with named
// placeholders, kept together so that they are translated together: the
// catalogue's ids, which their readers pass to Text.
#pragma once

#include "core/texts.h"

#include <string_view>

namespace tarvelo::ui::watch_texts {

// Holds the Portuguese wording of the watched matches as string constants, each serving as its own
// id, so rewording one also changes what the catalogue is asked for. The watch view passes an id
// to Text and, where the sentence has names in braces, hands the result to Filled with a value for
// each name. Those names must stay spelled as the callers' keys, here and in translations.
inline constexpr std::string_view kHeading = TextId("Ver algumas partidas");
inline constexpr std::string_view kIntro =
    TextId("As primeiras partidas que «Simular» joga com a semente {semente}, lançamento a lançamento.");
// The pace's number picks among three sentences: 1 takes this singular one, 2, 5 and 10 fill the
// plural kPace, and 0 takes kPaceEveryFrame, since it is no rate.
inline constexpr std::string_view kPaceOnePerSecond = TextId("Velocidade: 1 lançamento por segundo.");
inline constexpr std::string_view kPace = TextId("Velocidade: {lancamentos} lançamentos por segundo.");
inline constexpr std::string_view kPaceEveryFrame =
    TextId("Velocidade: um lançamento de cada vez que o ecrã se desenha.");
// One button carries both captions: kPause while the matches play by themselves, kPlay otherwise.
inline constexpr std::string_view kPlay = TextId("Jogar");
inline constexpr std::string_view kPause = TextId("Pausa");
inline constexpr std::string_view kOneThrow = TextId("Um lançamento");
inline constexpr std::string_view kOneMatch = TextId("Uma partida");
inline constexpr std::string_view kSlower = TextId("Mais devagar");
inline constexpr std::string_view kFaster = TextId("Mais depressa");
inline constexpr std::string_view kRestart = TextId("Recomeçar com a semente");

// Quotes the captions kOneThrow, kOneMatch and kPlay word for word, so a change to one of them has
// to be made here too.
inline constexpr std::string_view kNothingYet =
    TextId("Ainda não se lançaram os dados: carregue em «Um lançamento», «Uma partida» ou «Jogar».");
// The number is the finished matches plus one: after 3 finished matches this says 4, and the
// sentence for that match's end, which counts it as finished, says 4 as well.
inline constexpr std::string_view kMatchUnderWay = TextId("Partida {partida}, lançamento {lancamento}.");
inline constexpr std::string_view kMatchWonByFirst =
    TextId("A partida {partida} acabou ao fim de {lancamentos} lançamentos: ganhou o 1º jogador.");
inline constexpr std::string_view kMatchWonBySecond =
    TextId("A partida {partida} acabou ao fim de {lancamentos} lançamentos: ganhou o 2º jogador.");
// {partidas} takes the phrase MatchesText makes, not a bare number, because the sentence has no
// noun of its own for it.
inline constexpr std::string_view kRunningShare =
    TextId("Em {partidas} o 1º jogador ganhou {vitorias}: {percentagem}; a probabilidade exata é {exata}.");

inline constexpr std::string_view kBoardName = TextId("Tabuleiro das partidas simuladas");
inline constexpr std::string_view kBoardDescription =
    TextId("O monte, as fichas de cada jogador, os dados e a diferença; o que mostra está nas frases.");
inline constexpr std::string_view kBoardTitle = TextId("Partida {partida} da semente {semente}");
inline constexpr std::string_view kBoardPlayer = TextId("{jogador}: {fichas}");
inline constexpr std::string_view kBoardPile = TextId("Monte: {fichas}");
inline constexpr std::string_view kBoardDifference = TextId("Diferença: {diferenca}");
// Also the cells of the table's winner column, not only names for a picture.
inline constexpr std::string_view kFirstPlayer = TextId("1º jogador");
inline constexpr std::string_view kSecondPlayer = TextId("2º jogador");

inline constexpr std::string_view kPlotName = TextId("Frequência das vitórias do 1º jogador partida a partida");
inline constexpr std::string_view kPlotDescription =
    TextId("A frequência relativa das vitórias do 1º jogador depois de cada partida, a probabilidade exata e 50%; "
           "os números estão na tabela.");
inline constexpr std::string_view kPlotTitle = TextId("Vitórias do 1º jogador partida a partida");
inline constexpr std::string_view kPlotAxis = TextId("partidas");
inline constexpr std::string_view kPlotExact = TextId("probabilidade exata: {exata}");
inline constexpr std::string_view kPlotFair = TextId("jogo justo: 50%");
inline constexpr std::string_view kPlotObserved = TextId("frequência relativa observada");

inline constexpr std::string_view kTableCaption =
    TextId("Frequência relativa das vitórias do 1º jogador depois de cada partida");
// The four column headings stand in the order in which SharesTable fills each row's cells.
inline constexpr std::string_view kColumnMatch = TextId("Partida");
inline constexpr std::string_view kColumnWinner = TextId("Quem ganhou");
inline constexpr std::string_view kColumnWins = TextId("Vitórias do 1º jogador");
inline constexpr std::string_view kColumnShare = TextId("Frequência relativa");

} // namespace tarvelo::ui::watch_texts
