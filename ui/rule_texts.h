// The texts of the lab's question "E se mudássemos as regras?", shown by the
// lab and written by the command line: the catalogue's ids of whole
// sentences with named placeholders, which their readers pass to Text.
#pragma once

#include "core/game_rule.h"
#include "lab/rule_odds.h"
#include "core/texts.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace tarvelo::ui {

inline constexpr std::string_view kRuleSectionHeading = TextId("E se mudássemos as regras?");

// {fichas}: the pile; {diferencas}: the differences that give the first
// player the throw ("0, 1 e 2"); {ganho1}, {ganho2}: the chips each gains.
inline constexpr std::string_view kRuleWithReserve =
    TextId("{fichas} fichas e a reserva; o 1º jogador ganha o lançamento com as diferenças {diferencas} e leva "
           "{ganho1}, o 2º ganha-o com as outras e leva {ganho2}");
inline constexpr std::string_view kRuleWithoutReserve =
    TextId("{fichas} fichas, sem a reserva; o 1º jogador ganha o lançamento com as diferenças {diferencas} e leva "
           "{ganho1}, o 2º ganha-o com as outras e leva {ganho2}");
// {diferencas} when no difference gives the first player the throw.
inline constexpr std::string_view kNoDifference = TextId("nenhuma");
// {lista} of differences: "0, 1 e 2"; {ultima} the last one.
inline constexpr std::string_view kDifferencesJoined = TextId("{lista} e {ultima}");

// {percentagem}: each player's share, "50,00%".
inline constexpr std::string_view kExactlyFair =
    TextId("Esta regra é exatamente justa: cada jogador ganha {percentagem} das partidas.");
// {p1}, {p2}: the players' shares; {empates}: the share of level matches.
inline constexpr std::string_view kNotFair =
    TextId("Com esta regra, o 1º jogador ganha {p1} das partidas e o 2º {p2}.");
inline constexpr std::string_view kNotFairWithDraws =
    TextId("Com esta regra, o 1º jogador ganha {p1} das partidas, o 2º {p2} e {empates} acabam empatadas.");

// The section's fields, as their labels and the refusals name them.
inline constexpr std::string_view kRulePileName = TextId("Fichas da pilha");
inline constexpr std::string_view kRuleFirstGainName = TextId("Fichas do 1º jogador por lançamento");
inline constexpr std::string_view kRuleSecondGainName = TextId("Fichas do 2º jogador por lançamento");
// {menor}, {maior}: the piles offered; {ganho}: the largest gain.
inline constexpr std::string_view kRuleFieldsSentence =
    TextId("Escolham a pilha (de {menor} a {maior} fichas) e quantas fichas leva cada jogador quando ganha um lançamento "
           "(de 1 a {ganho}):");
inline constexpr std::string_view kRuleDifferencesSentence =
    TextId("Cada diferença das faces dá o lançamento a um jogador; carreguem numa para a dar ao outro:");
// {diferenca}: 0 to 5; {jogador}: "1º" or "2º".
inline constexpr std::string_view kRuleDifferenceCaption = TextId("{diferenca}: {jogador}");
inline constexpr std::string_view kRuleDifferenceName =
    TextId("Diferença {diferenca}: dá o lançamento ao {jogador} jogador");
inline constexpr std::string_view kRuleWithReserveCaption = TextId("Com a ficha de reserva");
inline constexpr std::string_view kRuleWithoutReserveCaption = TextId("Sem a ficha de reserva");
inline constexpr std::string_view kRuleOfTheGameCaption = TextId("Voltar à regra do jogo");
// {regra}: RuleText.
inline constexpr std::string_view kRuleChosen = TextId("A regra escolhida: {regra}.");
// {lancamentos}: the expected throws, rounded; {fracao}: exactly.
inline constexpr std::string_view kRuleExpectedThrows =
    TextId("Uma partida dura em média {lancamentos} lançamentos ({fracao}).");
inline constexpr std::string_view kRuleOddsCaption = TextId("Probabilidades exatas de uma partida com esta regra");
inline constexpr std::string_view kRuleOddsColumns[] = {TextId("Resultado"), TextId("Fração"), TextId("Percentagem")};
inline constexpr std::string_view kRuleOddsRows[] = {TextId("Vitória do 1º jogador"), TextId("Vitória do 2º jogador"), TextId("Empate"),
                                                      TextId("Reserva entregue")};
inline constexpr std::string_view kRuleThrowsCaption = TextId("Número de lançamentos de uma partida com esta regra");
inline constexpr std::string_view kRuleThrowsColumns[] = {TextId("Lançamentos"), TextId("Probabilidade exata"), TextId("Partidas simuladas")};
// {partidas}: "10 000 partidas".
inline constexpr std::string_view kRuleRunSentence =
    TextId("Uma simulação desta regra, com a semente da simulação acima:");
inline constexpr std::string_view kRuleRunCaption = TextId("Simular {partidas} desta regra");
// {partidas}, {semente}; {p1}, {p2}, {empates}: shares of the matches.
inline constexpr std::string_view kRuleRunFound =
    TextId("Em {partidas} com a semente {semente}, o 1º jogador ganhou {p1}, o 2º {p2} e {empates} acabaram empatadas.");
// {de}, {ate}: the 95 % interval of the first player's wins; {exato}: its exact chance.
inline constexpr std::string_view kRuleRunInside =
    TextId("O valor exato da vitória do 1º jogador, {exato}, está dentro do intervalo de confiança a 95%, de {de} a {ate}.");
inline constexpr std::string_view kRuleRunOutside =
    TextId("O valor exato da vitória do 1º jogador, {exato}, está fora do intervalo de confiança a 95%, de {de} a {ate}: "
           "acontece numa simulação em vinte.");
// {menor}, {maior}, {ganho} as above.
inline constexpr std::string_view kRuleFairestSentence =
    TextId("Com estas diferenças e esta reserva, que pilha (de {menor} a {maior} fichas) e que ganhos (de 1 a {ganho}) "
           "mais se aproximam de um jogo justo?");
inline constexpr std::string_view kRuleFindFairestCaption = TextId("Procurar as regras mais justas");
inline constexpr std::string_view kRuleFairestCaption =
    TextId("As regras mais perto de um jogo justo, a mais justa primeiro");
inline constexpr std::string_view kRuleFairestColumns[] = {TextId("Regra"), TextId("Vitória do 1º jogador"), TextId("Vitória do 2º jogador"),
                                                           TextId("Exatamente justa")};
inline constexpr std::string_view kYes = TextId("sim");
inline constexpr std::string_view kNo = TextId("não");

// Whether a rule is fair, in one sentence with the players' shares (and
// the level matches', when there are any).
[[nodiscard]] std::string FairnessSentence(const lab::BigFraction& player1, const lab::BigFraction& player2,
                                           const lab::BigFraction& draws, bool exactlyFair,
                                           std::string_view decimalSeparator);

// The rule in one sentence, as above.
[[nodiscard]] std::string RuleText(const GameRule& rule);

} // namespace tarvelo::ui
