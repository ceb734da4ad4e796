// Every text of the lab's watched matches, whole sentences with named
// placeholders, kept together so that they are translated together.
#pragma once

namespace tarvelo::ui::watch_texts {

inline constexpr const char* kHeading = "Ver algumas partidas";
inline constexpr const char* kIntro =
    "As primeiras partidas que «Simular» joga com a semente {semente}, lançamento a lançamento.";
inline constexpr const char* kPaceOnePerSecond = "Velocidade: 1 lançamento por segundo.";
inline constexpr const char* kPace = "Velocidade: {lancamentos} lançamentos por segundo.";
inline constexpr const char* kPaceEveryFrame = "Velocidade: um lançamento de cada vez que o ecrã se desenha.";
inline constexpr const char* kPlay = "Jogar";
inline constexpr const char* kPause = "Pausa";
inline constexpr const char* kOneThrow = "Um lançamento";
inline constexpr const char* kOneMatch = "Uma partida";
inline constexpr const char* kSlower = "Mais devagar";
inline constexpr const char* kFaster = "Mais depressa";
inline constexpr const char* kRestart = "Recomeçar com a semente";

inline constexpr const char* kNothingYet =
    "Ainda não se lançaram os dados: carregue em «Um lançamento», «Uma partida» ou «Jogar».";
inline constexpr const char* kMatchUnderWay = "Partida {partida}, lançamento {lancamento}.";
inline constexpr const char* kMatchWonByFirst = "A partida {partida} acabou ao fim de {lancamentos} lançamentos: ganhou o 1º jogador.";
inline constexpr const char* kMatchWonBySecond = "A partida {partida} acabou ao fim de {lancamentos} lançamentos: ganhou o 2º jogador.";
inline constexpr const char* kRunningShare =
    "Em {partidas} o 1º jogador ganhou {vitorias}: {percentagem}; a probabilidade exata é {exata}.";

inline constexpr const char* kBoardName = "Tabuleiro das partidas simuladas";
inline constexpr const char* kBoardDescription =
    "O monte, as fichas de cada jogador, os dados e a diferença; o que mostra está nas frases.";
inline constexpr const char* kBoardTitle = "Partida {partida} da semente {semente}";
inline constexpr const char* kBoardPlayer = "{jogador}: {fichas}";
inline constexpr const char* kBoardPile = "Monte: {fichas}";
inline constexpr const char* kBoardDifference = "Diferença: {diferenca}";
inline constexpr const char* kFirstPlayer = "1º jogador";
inline constexpr const char* kSecondPlayer = "2º jogador";

inline constexpr const char* kPlotName = "Frequência das vitórias do 1º jogador partida a partida";
inline constexpr const char* kPlotDescription =
    "A frequência relativa das vitórias do 1º jogador depois de cada partida, a probabilidade exata e 50%; "
    "os números estão na tabela.";
inline constexpr const char* kPlotTitle = "Vitórias do 1º jogador partida a partida";
inline constexpr const char* kPlotAxis = "partidas";
inline constexpr const char* kPlotExact = "probabilidade exata: {exata}";
inline constexpr const char* kPlotFair = "jogo justo: 50%";
inline constexpr const char* kPlotObserved = "frequência relativa observada";

inline constexpr const char* kTableCaption = "Frequência relativa das vitórias do 1º jogador depois de cada partida";
inline constexpr const char* kColumnMatch = "Partida";
inline constexpr const char* kColumnWinner = "Quem ganhou";
inline constexpr const char* kColumnWins = "Vitórias do 1º jogador";
inline constexpr const char* kColumnShare = "Frequência relativa";

} // namespace tarvelo::ui::watch_texts
