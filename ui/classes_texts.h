// Every text of the lab's many classes, whole sentences with named
// placeholders, kept together so that they are translated together: the
// catalogue's ids, which their readers pass to Text.
#pragma once

#include "core/texts.h"

#include <string_view>

namespace tarvelo::ui::classes_texts {

inline constexpr std::string_view kHeading = TextId("Muitas turmas do nosso tamanho");
// The names in braces are matched letter for letter by Filled, so a translation may move them but
// not rename them: an unknown name would appear on screen with its braces.
inline constexpr std::string_view kQuestion = TextId("E se {turmas} turmas jogassem tantas partidas como nós?");
// FieldCaption fills both limits from the same CountField that ReadCount checks, so the caption
// cannot promise a range the reading refuses.
inline constexpr std::string_view kClassesField = TextId("Turmas (de {menos} a {mais})");
inline constexpr std::string_view kMatchesField = TextId("Partidas de cada turma (de {menos} a {mais})");
// These two short names are what the refusals quote between « and »; the longer captions above
// would bring their own placeholders into the sentence.
inline constexpr std::string_view kClassesName = TextId("Turmas");
inline constexpr std::string_view kMatchesName = TextId("Partidas de cada turma");
inline constexpr std::string_view kAsOurs = TextId("Tantas como a nossa turma");
inline constexpr std::string_view kRun = TextId("Simular as turmas");

// The quoted button name repeats kRun's text by hand, so the two have to change together, in each
// translation too.
inline constexpr std::string_view kNothingYet =
    TextId("Carregue em «Simular as turmas»: cada turma joga as suas partidas da simulação com a semente acima.");
// The lowest and highest shares come from the classes with the fewest and the most wins, both
// written as percentages.
inline constexpr std::string_view kSpread =
    TextId("{turmas} turmas de {partidas} cada uma (semente {semente}): a frequência das vitórias do 1º jogador foi de "
           "{menor} a {maior}.");
inline constexpr std::string_view kFoundFair =
    TextId("{justas} das {turmas} turmas ({percentagem}) achariam o jogo justo: 50% fica dentro do intervalo de confiança "
           "a 95% da sua frequência.");
inline constexpr std::string_view kExactFair =
    TextId("Pelas contas exatas, uma turma de {partidas} acha o jogo justo com probabilidade {exata}.");
// Shown only when our class played as many matches as each simulated one; otherwise kOursOtherSize
// takes its place, which gives the share without the wins.
inline constexpr std::string_view kOurs =
    TextId("A nossa turma: o 1º jogador ganhou {vitorias} de {partidas}, {percentagem}.");
inline constexpr std::string_view kOursOtherSize =
    TextId("A nossa turma jogou {partidas}: a sua frequência, {percentagem}, só se compara com turmas do mesmo tamanho.");

inline constexpr std::string_view kPlotName = TextId("Histograma das frequências das turmas");
inline constexpr std::string_view kPlotDescription =
    TextId("Quantas turmas tiveram cada frequência de vitórias do 1º jogador, com a distribuição exata, a probabilidade "
           "exata, 50% e a nossa turma; os números estão na tabela.");
inline constexpr std::string_view kPlotTitle = TextId("{turmas} turmas de {partidas}");
inline constexpr std::string_view kPlotAxis = TextId("frequência das vitórias do 1º jogador numa turma");
inline constexpr std::string_view kPlotBars = TextId("turmas simuladas");
inline constexpr std::string_view kPlotExactBars = TextId("distribuição exata");
inline constexpr std::string_view kPlotExact = TextId("probabilidade exata: {exata}");
inline constexpr std::string_view kPlotFair = TextId("jogo justo: 50%");
// Joins the legend only when the plot is given our share, which AddManyClasses passes for equal
// sizes alone.
inline constexpr std::string_view kPlotOurs = TextId("a nossa turma: {percentagem}");

inline constexpr std::string_view kTableCaption = TextId("Turmas por número de vitórias do 1º jogador");
// BarsTable writes its cells in the order of these five columns, so a new or moved column needs
// the same change there.
inline constexpr std::string_view kColumnWins = TextId("Vitórias do 1º jogador");
inline constexpr std::string_view kColumnShares = TextId("Frequência");
inline constexpr std::string_view kColumnClasses = TextId("Turmas simuladas");
inline constexpr std::string_view kColumnClassesShare = TextId("Percentagem das turmas");
inline constexpr std::string_view kColumnExact = TextId("Probabilidade exata");
inline constexpr std::string_view kRange = TextId("{de} a {a}");

} // namespace tarvelo::ui::classes_texts
