// Every text the lab shows of this game's throws and matches beside the
// exact ones, in one place: whole sentences and headings, their
// placeholders named, filled by Filled().
#pragma once

namespace tarvelo::ui::game_record_texts {

inline constexpr const char* kHeading = "As partidas deste jogo ao lado das exatas";
inline constexpr const char* kLengthsCaption = "Lançamentos de cada partida acabada deste jogo e a distribuição exata";
inline constexpr const char* kThrowsColumn = "Lançamentos";
inline constexpr const char* kExactColumn = "Percentagem exata";
inline constexpr const char* kGameMatchesColumn = "Partidas deste jogo";
inline constexpr const char* kGameShareColumn = "Percentagem deste jogo";
inline constexpr const char* kDifferencesCaption = "Diferença das faces em cada lançamento deste jogo e a probabilidade exata";
inline constexpr const char* kDifferenceColumn = "Diferença";
inline constexpr const char* kExactChanceColumn = "Probabilidade exata";
inline constexpr const char* kGameThrowsColumn = "Lançamentos deste jogo";
inline constexpr const char* kChance = "{pares}/{todos}";

} // namespace tarvelo::ui::game_record_texts
