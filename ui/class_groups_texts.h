// Every text the lab shows of the class's groups, in one place: the
// catalogue's ids of whole sentences, their placeholders named ("{grupo}"),
// which their readers pass to Text and fill by Filled().
#pragma once

#include "core/texts.h"

#include <string_view>

namespace tarvelo::ui::class_groups_texts {

inline constexpr std::string_view kHeading = TextId("Os grupos da turma");
// Promises what WithGroup does: a repeated name replaces that row's counts instead of adding a
// second row.
inline constexpr std::string_view kAddRowSentence =
    TextId("Cada grupo escreve as suas partidas nos campos acima e junta-as à turma; um grupo com um nome que já está na "
           "tabela fica atualizado.");
inline constexpr std::string_view kGroupNameField = TextId("Nome do grupo");
inline constexpr std::string_view kAddGroup = TextId("Juntar o grupo à turma");
// The number has to stay in the text in each language: NextGroupName tries 1, 2, 3 and so on until
// a name is free, and without the placeholder each try would give the same name, so the search
// would not end once that name is taken.
inline constexpr std::string_view kNumberedGroup = TextId("Grupo {numero}");
// The row "Usar as partidas deste jogo" adds and then brings up to date.
inline constexpr std::string_view kGameGroup = TextId("Este jogo");
// Passed to JudgeClass as the pooled class's name, so the table and the picture show it the way
// they show a group's name.
inline constexpr std::string_view kPooledName = TextId("Turma toda");
inline constexpr std::string_view kRemoveGroup = TextId("Remover {grupo}");
inline constexpr std::string_view kGroupAdded = TextId("{grupo} está na tabela da turma: {partidas}.");
inline constexpr std::string_view kGroupRemoved = TextId("{grupo} saiu da tabela da turma.");
inline constexpr std::string_view kClear = TextId("Apagar a turma");
inline constexpr std::string_view kClearQuestion =
    TextId("Apagar todos os grupos da tabela da turma? Depois de apagados não se recuperam.");
inline constexpr std::string_view kClearConfirm = TextId("Sim, apagar a turma");
inline constexpr std::string_view kClearKeep = TextId("Não apagar");
inline constexpr std::string_view kCleared = TextId("A tabela da turma está vazia.");

inline constexpr std::string_view kTableCaption = TextId("As partidas de cada grupo e da turma toda");
inline constexpr std::string_view kGroupColumn = TextId("Grupo");
inline constexpr std::string_view kMatchesColumn = TextId("Partidas");
inline constexpr std::string_view kWinsColumn = TextId("Vitórias do 1º jogador");
inline constexpr std::string_view kShareColumn = TextId("Percentagem");
inline constexpr std::string_view kIntervalColumn = TextId("Intervalo de confiança a 95%");
inline constexpr std::string_view kFairColumn = TextId("50% dentro?");
// The one column heading with a placeholder: it carries the exact chance already written as a
// percentage, the same text the pooled sentences quote.
inline constexpr std::string_view kExactColumn = TextId("{exata} dentro?");
inline constexpr std::string_view kVerdictColumn = TextId("Veredicto");
inline constexpr std::string_view kInterval = TextId("de {de} a {a}");
// Shared, like kOutside, by the 50% column and the exact chance's column, so the word has to
// answer both headings.
inline constexpr std::string_view kInside = TextId("sim");
inline constexpr std::string_view kOutside = TextId("não");
// Fills the four cells that need at least one match: the share, the interval and the two yes-or-no
// columns.
inline constexpr std::string_view kNoMatchesCell = TextId("—");

// VerdictCell picks one of these four by the leaning; the pooled row uses them too, so they must
// suit a group and the whole class alike.
inline constexpr std::string_view kNoMatchesVerdict = TextId("ainda sem partidas");
inline constexpr std::string_view kLikeFairVerdict = TextId("ainda não se distingue de um jogo justo");
inline constexpr std::string_view kFirstWinsMoreVerdict = TextId("o 1º jogador ganha mais vezes do que num jogo justo");
inline constexpr std::string_view kSecondWinsMoreVerdict =
    TextId("o 2º jogador ganha mais vezes do que num jogo justo");

// For a table without groups; kPooledNoMatches is for groups that are there but hold no matches
// between them.
inline constexpr std::string_view kNoGroups = TextId("Ainda não há grupos na tabela da turma.");
// {partidas} takes the wording of MatchesText, not a bare number, so no noun follows it here.
inline constexpr std::string_view kPooledShare =
    TextId("A turma toda: o 1º jogador ganhou {vitorias} de {partidas}, {percentagem}.");
inline constexpr std::string_view kPooledInterval =
    TextId("Intervalo de confiança a 95% da probabilidade de o 1º jogador ganhar: de {de} a {a}.");
// PooledLines shows one of this sentence and the next two, between the interval and the exact
// chance.
inline constexpr std::string_view kPooledLikeFair =
    TextId("50% está dentro do intervalo: as partidas da turma ainda não distinguem o jogo de um jogo justo.");
inline constexpr std::string_view kPooledFirstWinsMore =
    TextId("50% fica fora do intervalo: o 1º jogador ganha mais vezes do que num jogo justo.");
inline constexpr std::string_view kPooledSecondWinsMore =
    TextId("50% fica fora do intervalo: o 2º jogador ganha mais vezes do que num jogo justo.");
inline constexpr std::string_view kPooledExactInside =
    TextId("A probabilidade exata, {exata}, está dentro do intervalo.");
inline constexpr std::string_view kPooledExactOutside =
    TextId("A probabilidade exata, {exata}, fica fora do intervalo.");
inline constexpr std::string_view kPooledNoMatches = TextId("Os grupos da tabela ainda não têm partidas.");

// Serves both as the heading drawn inside the picture and as the title handed over beside it.
inline constexpr std::string_view kPictureTitle =
    TextId("O intervalo de confiança a 95% de cada grupo e o da turma toda");
inline constexpr std::string_view kPictureDescription =
    TextId("Gráfico de barras: o intervalo de cada grupo e o da turma toda, com a linha da probabilidade exata e a de 50%; "
           "os números estão na tabela.");
inline constexpr std::string_view kPictureAxis = TextId("probabilidade de o 1º jogador ganhar uma partida");
// Written where the axis begins, in place of the bar and dot, in a row that has no interval.
inline constexpr std::string_view kPictureNoMatches = TextId("sem partidas");
inline constexpr std::string_view kLegendInterval = TextId("intervalo de confiança a 95%");
inline constexpr std::string_view kLegendShare = TextId("frequência relativa do grupo");
inline constexpr std::string_view kLegendExact = TextId("probabilidade exata: {exata}");
inline constexpr std::string_view kLegendFair = TextId("jogo justo: 50%");

} // namespace tarvelo::ui::class_groups_texts
