// Every text the lab shows of the class's groups, in one place: whole
// sentences, their placeholders named ("{grupo}"), filled by Filled().
#pragma once

namespace tarvelo::ui::class_groups_texts {

inline constexpr const char* kHeading = "Os grupos da turma";
inline constexpr const char* kAddRowSentence =
    "Cada grupo escreve as suas partidas nos campos acima e junta-as à turma; um grupo com um nome que já está na "
    "tabela fica atualizado.";
inline constexpr const char* kGroupNameField = "Nome do grupo";
inline constexpr const char* kAddGroup = "Juntar o grupo à turma";
inline constexpr const char* kNumberedGroup = "Grupo {numero}";
// The row "Usar as partidas deste jogo" adds and then brings up to date.
inline constexpr const char* kGameGroup = "Este jogo";
inline constexpr const char* kPooledName = "Turma toda";
inline constexpr const char* kRemoveGroup = "Remover {grupo}";
inline constexpr const char* kGroupAdded = "{grupo} está na tabela da turma: {partidas}.";
inline constexpr const char* kGroupRemoved = "{grupo} saiu da tabela da turma.";
inline constexpr const char* kClear = "Apagar a turma";
inline constexpr const char* kClearQuestion =
    "Apagar todos os grupos da tabela da turma? Depois de apagados não se recuperam.";
inline constexpr const char* kClearConfirm = "Sim, apagar a turma";
inline constexpr const char* kClearKeep = "Não apagar";
inline constexpr const char* kCleared = "A tabela da turma está vazia.";

inline constexpr const char* kTableCaption = "As partidas de cada grupo e da turma toda";
inline constexpr const char* kGroupColumn = "Grupo";
inline constexpr const char* kMatchesColumn = "Partidas";
inline constexpr const char* kWinsColumn = "Vitórias do 1º jogador";
inline constexpr const char* kShareColumn = "Percentagem";
inline constexpr const char* kIntervalColumn = "Intervalo de confiança a 95%";
inline constexpr const char* kFairColumn = "50% dentro?";
inline constexpr const char* kExactColumn = "{exata} dentro?";
inline constexpr const char* kVerdictColumn = "Veredicto";
inline constexpr const char* kInterval = "de {de} a {a}";
inline constexpr const char* kInside = "sim";
inline constexpr const char* kOutside = "não";
inline constexpr const char* kNoMatchesCell = "—";

inline constexpr const char* kNoMatchesVerdict = "ainda sem partidas";
inline constexpr const char* kLikeFairVerdict = "ainda não se distingue de um jogo justo";
inline constexpr const char* kFirstWinsMoreVerdict = "o 1º jogador ganha mais vezes do que num jogo justo";
inline constexpr const char* kSecondWinsMoreVerdict = "o 2º jogador ganha mais vezes do que num jogo justo";

inline constexpr const char* kNoGroups = "Ainda não há grupos na tabela da turma.";
inline constexpr const char* kPooledShare =
    "A turma toda: o 1º jogador ganhou {vitorias} de {partidas}, {percentagem}.";
inline constexpr const char* kPooledInterval =
    "Intervalo de confiança a 95% da probabilidade de o 1º jogador ganhar: de {de} a {a}.";
inline constexpr const char* kPooledLikeFair =
    "50% está dentro do intervalo: as partidas da turma ainda não distinguem o jogo de um jogo justo.";
inline constexpr const char* kPooledFirstWinsMore =
    "50% fica fora do intervalo: o 1º jogador ganha mais vezes do que num jogo justo.";
inline constexpr const char* kPooledSecondWinsMore =
    "50% fica fora do intervalo: o 2º jogador ganha mais vezes do que num jogo justo.";
inline constexpr const char* kPooledExactInside = "A probabilidade exata, {exata}, está dentro do intervalo.";
inline constexpr const char* kPooledExactOutside = "A probabilidade exata, {exata}, fica fora do intervalo.";
inline constexpr const char* kPooledNoMatches = "Os grupos da tabela ainda não têm partidas.";

inline constexpr const char* kPictureTitle = "O intervalo de confiança a 95% de cada grupo e o da turma toda";
inline constexpr const char* kPictureDescription =
    "Gráfico de barras: o intervalo de cada grupo e o da turma toda, com a linha da probabilidade exata e a de 50%; "
    "os números estão na tabela.";
inline constexpr const char* kPictureAxis = "probabilidade de o 1º jogador ganhar uma partida";
inline constexpr const char* kPictureNoMatches = "sem partidas";
inline constexpr const char* kLegendInterval = "intervalo de confiança a 95%";
inline constexpr const char* kLegendShare = "frequência relativa do grupo";
inline constexpr const char* kLegendExact = "probabilidade exata: {exata}";
inline constexpr const char* kLegendFair = "jogo justo: 50%";

} // namespace tarvelo::ui::class_groups_texts
