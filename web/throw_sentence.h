// What a screen reader says after each throw, from the board's view.
#pragma once

#include <string>

namespace tarvelo::windows {
struct BoardView;
} // namespace tarvelo::windows

namespace tarvelo::web {

// "Dado 1: 4, Dado 2: 1, diferença 3. 1º jogador: 5 fichas, 2º jogador: 4
// fichas. Monte: 21 fichas."
[[nodiscard]] std::string ThrowSentence(const windows::BoardView& view);

} // namespace tarvelo::web
