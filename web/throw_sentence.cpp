#include "web/throw_sentence.h"

#include "windows/board_view.h"

namespace tarvelo::web {
namespace {

// The board leaves a count empty until there is something to count.
std::string Chips(const std::string& count)
{
    if (count.empty())
        return "0 fichas";
    return count + (count == "1" ? " ficha" : " fichas");
}

} // namespace

std::string ThrowSentence(const windows::BoardView& view)
{
    return view.die1.spoken + ", " + view.die2.spoken + ", diferença " + view.difference + ". 1º jogador: "
        + Chips(view.player1Chips) + ", 2º jogador: " + Chips(view.player2Chips) + ". " + view.pileSpoken + ".";
}

} // namespace tarvelo::web
