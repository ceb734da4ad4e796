// Every text the lab shows of this game's throws and matches beside the
// exact ones, in one place: whole sentences and headings, their
// placeholders named: the catalogue's ids, which their readers pass to Text
// and fill by Filled().
#pragma once

#include "core/texts.h"

#include <string_view>

namespace tarvelo::ui::game_record_texts {

inline constexpr std::string_view kHeading = TextId("As partidas deste jogo ao lado das exatas");
inline constexpr std::string_view kLengthsCaption =
    TextId("Lançamentos de cada partida acabada deste jogo e a distribuição exata");
inline constexpr std::string_view kThrowsColumn = TextId("Lançamentos");
inline constexpr std::string_view kExactColumn = TextId("Percentagem exata");
inline constexpr std::string_view kGameMatchesColumn = TextId("Partidas deste jogo");
inline constexpr std::string_view kGameShareColumn = TextId("Percentagem deste jogo");
inline constexpr std::string_view kDifferencesCaption =
    TextId("Diferença das faces em cada lançamento deste jogo e a probabilidade exata");
inline constexpr std::string_view kDifferenceColumn = TextId("Diferença");
inline constexpr std::string_view kExactChanceColumn = TextId("Probabilidade exata");
inline constexpr std::string_view kGameThrowsColumn = TextId("Lançamentos deste jogo");
inline constexpr std::string_view kChance = TextId("{pares}/{todos}");

} // namespace tarvelo::ui::game_record_texts
