/*
 * Turns a session and a throw into sentences to be spoken. The throw's own sentence comes from the
 * ThrowResult, the totals after it from the session's match, so the session must already hold that
 * throw. Both sentences name the players through PlayerName, so one player is called the same in
 * each.
 */
#include "ui/throw_announcement.h"

#include "core/results.h"
#include "core/rules.h"
#include "core/session.h"
#include "core/texts.h"
#include "core/throw_dice.h"
#include "ui/chips_text.h"
#include "ui/name_in_sentence.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvelo::ui {
namespace {

// Returns a view into the caller's text, not a copy, so that text must outlive it. "  Ana " has
// its first letter at 2 and its last at 4, which gives 4 - 2 + 1 = 3 letters.
[[nodiscard]] std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view kBlank = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(kBlank);
    // Without this a text of blanks alone would have no first letter to cut from.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

[[nodiscard]] std::string PlayerName(const Session& session, Player player)
{
    // Both names are trimmed before they are compared, so "Ana" and "Ana " count as the same and
    // both players go by order. Capitals still tell names apart.
    const std::string_view own = Trimmed(player == Player::First ? session.player1Name : session.player2Name);
    const std::string_view other = Trimmed(player == Player::First ? session.player2Name : session.player1Name);
    if (own.empty() || own == other)
        return player == Player::First ? Text("1º jogador") : Text("2º jogador");
    return NameInSentence(own);
}

[[nodiscard]] std::string ChipsLeft(std::int16_t left)
{
    // An empty pile has a wording of its own, without a number. Below, the cast to unsigned needs
    // a count that is not negative.
    if (left == 0)
        return Text("não restam fichas");
    return Filled(PluralText("resta {count} ficha", "restam {count} fichas", static_cast<std::uint64_t>(left)),
                  {{"count", FormatNumber(left)}});
}

} // namespace

std::string ThrowAnnouncement(const Session& session, const ThrowResult& result)
{
    const MatchState& match = session.match;
    const std::string gainer = PlayerName(session, result.gainer);
    // An iterator algorithm: the browser edition's C++ library has no ranges ones.
    const bool tookReserve = std::find(result.pilePositionsEmptied.begin(), result.pilePositionsEmptied.end(),
                                       kReservePosition)
                             != result.pilePositionsEmptied.end();

    // The number of chips gained is the number of pile positions emptied, so the red reserve is
    // already counted in it. Two whole sentences are kept, not one with a clause added, so that a
    // translation can order its words freely.
    const std::string gained = Filled(
        tookReserve ? Text("Dados {die1} e {die2}, diferença {difference}: {gainer} ganha {chips}, uma delas a vermelha de reserva.")
                    : Text("Dados {die1} e {die2}, diferença {difference}: {gainer} ganha {chips}."),
        {{"die1", FormatNumber(result.die1)}, {"die2", FormatNumber(result.die2)},
         {"difference", FormatNumber(result.difference)}, {"gainer", gainer},
         {"chips", ChipsText(static_cast<std::int64_t>(result.pilePositionsEmptied.size()))}});
    // Translators: {chips_left} is "não restam fichas" or "restam {count} fichas".
    const std::string counts = Filled(Text("{player1} {chips1}, {player2} {chips2}; {chips_left}."),
                                      {{"player1", PlayerName(session, Player::First)},
                                       {"chips1", FormatNumber(match.player1Chips)},
                                       {"player2", PlayerName(session, Player::Second)},
                                       {"chips2", FormatNumber(match.player2Chips)},
                                       {"chips_left", ChipsLeft(match.chipsLeft)}});
    return gained + " " + counts;
}

std::string NewMatchAnnouncement(const Session& session)
{
    // Says the pile is full and passes true for the reserve without looking at the pile, so it
    // fits just a match that has had no throw yet.
    return Filled(Text("Novo jogo: monte cheio, {pile}."), {{"pile", PileText(session.match.chipsLeft, true)}});
}

} // namespace tarvelo::ui
