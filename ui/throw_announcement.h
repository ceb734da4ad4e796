// What a player who cannot see the board hears: one short Portuguese sentence
// after each throw and one when a new match starts, made from the session and
// the throw so that every edition of the board says the same. Plain text with
// no toolkit behind it; a screen reader speaks it.
#pragma once

#include <string>

namespace tarvelo {
struct Session;
struct ThrowResult;
} // namespace tarvelo

namespace tarvelo::ui {

// After a throw, with the session as the throw left it: both faces, the
// difference, who gained how many chips (and the red reserve when it went),
// both players' counts and the chips left in the pile, e.g.
// "Dados 4 e 2, diferença 2: Ana ganha 1 ficha. Ana 5, Rui 8; restam 17 fichas."
// A player is named as typed, or by order ("1º jogador") when the name is
// blank or both names are the same, so a listener always knows who is who.
[[nodiscard]] std::string ThrowAnnouncement(const Session& session, const ThrowResult& result);

// After "Começar de novo": the new match and its full pile.
[[nodiscard]] std::string NewMatchAnnouncement(const Session& session);

} // namespace tarvelo::ui
