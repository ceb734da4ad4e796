// The texts of the lab's question "E se mudássemos as regras?", shown by the
// lab and written by the command line: whole Portuguese sentences with named
// placeholders, kept together here so that the catalogue can take them.
#pragma once

#include "core/game_rule.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace tarvelo::ui {

inline constexpr std::string_view kRuleSectionHeading = "E se mudássemos as regras?";

// {fichas}: the pile; {diferencas}: the differences that give the first
// player the throw ("0, 1 e 2"); {ganho1}, {ganho2}: the chips each gains.
inline constexpr std::string_view kRuleWithReserve =
    "{fichas} fichas e a reserva; o 1º jogador ganha o lançamento com as diferenças {diferencas} e leva "
    "{ganho1}, o 2º ganha-o com as outras e leva {ganho2}";
inline constexpr std::string_view kRuleWithoutReserve =
    "{fichas} fichas, sem a reserva; o 1º jogador ganha o lançamento com as diferenças {diferencas} e leva "
    "{ganho1}, o 2º ganha-o com as outras e leva {ganho2}";
// {diferencas} when no difference gives the first player the throw.
inline constexpr std::string_view kNoDifference = "nenhuma";
// {lista} of differences: "0, 1 e 2"; {ultima} the last one.
inline constexpr std::string_view kDifferencesJoined = "{lista} e {ultima}";

// {percentagem}: each player's share, "50,00%".
inline constexpr std::string_view kExactlyFair = "Esta regra é exatamente justa: cada jogador ganha {percentagem} das partidas.";
// {p1}, {p2}: the players' shares; {empates}: the share of level matches.
inline constexpr std::string_view kNotFair = "Com esta regra, o 1º jogador ganha {p1} das partidas e o 2º {p2}.";
inline constexpr std::string_view kNotFairWithDraws =
    "Com esta regra, o 1º jogador ganha {p1} das partidas, o 2º {p2} e {empates} acabam empatadas.";

// The template with each {name} replaced by its value.
[[nodiscard]] std::string Filled(std::string_view text,
                                 std::initializer_list<std::pair<std::string_view, std::string>> values);

// The rule in one sentence, as above.
[[nodiscard]] std::string RuleText(const GameRule& rule);

} // namespace tarvelo::ui
