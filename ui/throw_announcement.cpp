#include "ui/throw_announcement.h"

#include "core/results.h"
#include "core/rules.h"
#include "core/session.h"
#include "core/throw_dice.h"
#include "ui/chips_text.h"
#include "ui/name_in_sentence.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvelo::ui {
namespace {

[[nodiscard]] std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view kBlank = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(kBlank);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

[[nodiscard]] std::string PlayerName(const Session& session, Player player)
{
    const std::string_view own = Trimmed(player == Player::First ? session.player1Name : session.player2Name);
    const std::string_view other = Trimmed(player == Player::First ? session.player2Name : session.player1Name);
    if (own.empty() || own == other)
        return player == Player::First ? "1º jogador" : "2º jogador";
    return NameInSentence(own);
}

[[nodiscard]] std::string ChipsLeft(std::int16_t left)
{
    if (left == 0)
        return "não restam fichas";
    return (left == 1 ? "resta " : "restam ") + ChipsText(left);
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

    std::string text = "Dados " + FormatNumber(result.die1) + " e " + FormatNumber(result.die2)
                     + ", diferença " + FormatNumber(result.difference) + ": " + gainer + " ganha "
                     + ChipsText(static_cast<std::int64_t>(result.pilePositionsEmptied.size()));
    if (tookReserve)
        text += ", uma delas a vermelha de reserva";
    text += ". " + PlayerName(session, Player::First) + " " + FormatNumber(match.player1Chips) + ", "
          + PlayerName(session, Player::Second) + " " + FormatNumber(match.player2Chips) + "; "
          + ChipsLeft(match.chipsLeft) + ".";
    return text;
}

std::string NewMatchAnnouncement(const Session& session)
{
    return "Novo jogo: monte cheio, " + PileText(session.match.chipsLeft, true) + ".";
}

} // namespace tarvelo::ui
