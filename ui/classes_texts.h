// Every text of the lab's many classes, whole sentences with named
// placeholders, kept together so that they are translated together.
#pragma once

namespace tarvelo::ui::classes_texts {

inline constexpr const char* kHeading = "Muitas turmas do nosso tamanho";
inline constexpr const char* kQuestion = "E se {turmas} turmas jogassem tantas partidas como nós?";
inline constexpr const char* kClassesField = "Turmas (de {menos} a {mais})";
inline constexpr const char* kMatchesField = "Partidas de cada turma (de {menos} a {mais})";
inline constexpr const char* kClassesName = "Turmas";
inline constexpr const char* kMatchesName = "Partidas de cada turma";
inline constexpr const char* kAsOurs = "Tantas como a nossa turma";
inline constexpr const char* kRun = "Simular as turmas";

inline constexpr const char* kNothingYet =
    "Carregue em «Simular as turmas»: cada turma joga as suas partidas da simulação com a semente acima.";
inline constexpr const char* kSpread =
    "{turmas} turmas de {partidas} cada uma (semente {semente}): a frequência das vitórias do 1º jogador foi de "
    "{menor} a {maior}.";
inline constexpr const char* kFoundFair =
    "{justas} das {turmas} turmas ({percentagem}) achariam o jogo justo: 50% fica dentro do intervalo de confiança "
    "a 95% da sua frequência.";
inline constexpr const char* kExactFair =
    "Pelas contas exatas, uma turma de {partidas} acha o jogo justo com probabilidade {exata}.";
inline constexpr const char* kOurs = "A nossa turma: o 1º jogador ganhou {vitorias} de {partidas}, {percentagem}.";
inline constexpr const char* kOursOtherSize =
    "A nossa turma jogou {partidas}: a sua frequência, {percentagem}, só se compara com turmas do mesmo tamanho.";

inline constexpr const char* kPlotName = "Histograma das frequências das turmas";
inline constexpr const char* kPlotDescription =
    "Quantas turmas tiveram cada frequência de vitórias do 1º jogador, com a distribuição exata, a probabilidade "
    "exata, 50% e a nossa turma; os números estão na tabela.";
inline constexpr const char* kPlotTitle = "{turmas} turmas de {partidas}";
inline constexpr const char* kPlotAxis = "frequência das vitórias do 1º jogador numa turma";
inline constexpr const char* kPlotBars = "turmas simuladas";
inline constexpr const char* kPlotExactBars = "distribuição exata";
inline constexpr const char* kPlotExact = "probabilidade exata: {exata}";
inline constexpr const char* kPlotFair = "jogo justo: 50%";
inline constexpr const char* kPlotOurs = "a nossa turma: {percentagem}";

inline constexpr const char* kTableCaption = "Turmas por número de vitórias do 1º jogador";
inline constexpr const char* kColumnWins = "Vitórias do 1º jogador";
inline constexpr const char* kColumnShares = "Frequência";
inline constexpr const char* kColumnClasses = "Turmas simuladas";
inline constexpr const char* kColumnClassesShare = "Percentagem das turmas";
inline constexpr const char* kColumnExact = "Probabilidade exata";
inline constexpr const char* kRange = "{de} a {a}";

} // namespace tarvelo::ui::classes_texts
