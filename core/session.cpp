/*
 * Takes over the two names by move and zeroes the tally, so no wins carry over between sessions.
 */
#include "core/session.h"

#include <utility>

namespace tarvelo {

void StartSession(Session& session, std::string name1, std::string name2)
{
    session.tally = {};
    session.match.chipsLeft = kPileChips;
    session.match.pileCursor = kPileChips;
    session.player1Name = std::move(name1);
    session.player2Name = std::move(name2);
}

} // namespace tarvelo
