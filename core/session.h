// The whole state of one run: the players' names, the tally of completed
// matches and the match in progress, with the operations that start a
// session and reset a match.
#pragma once

#include "core/rules.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace tarvelo {

// One byte each: a grid of chips and a throw's result stay small enough to
// reset and build with a few stores.
enum class ChipColour : std::uint8_t { Blue, Red };
enum class Player : std::uint8_t { First, Second };
enum class Phase : std::uint8_t { Playing, Finished };

// An empty slot holds no colour.
using GridSlots = std::array<std::optional<ChipColour>, kGridSlots>;

struct SessionTally {
    std::int16_t matchesPlayed = 0;
    std::int16_t matchesWonByPlayer1 = 0;
    std::int16_t matchesWonByPlayer2 = 0;

    friend bool operator==(const SessionTally&, const SessionTally&) = default;
};

struct MatchState {
    std::int16_t chipsLeft = kPileChips;   // the reserve not counted
    std::int16_t pileCursor = kPileChips;  // next pile position to take; -1 once the reserve is gone
    std::array<bool, kPilePositions> pileChipPresent = AllPresent();
    std::int16_t player1Chips = 0;
    std::int16_t player2Chips = 0;
    // Next slot of each grid. They keep counting past the last slot when a
    // player gains more chips than the grid holds, so they always equal the
    // chip counts; only slots that exist are ever filled.
    std::int16_t player1Slot = 0;
    std::int16_t player2Slot = 0;
    GridSlots player1Slots{};
    GridSlots player2Slots{};
    std::int16_t throws = 0;
    std::optional<std::int8_t> lastDie1;
    std::optional<std::int8_t> lastDie2;
    std::optional<std::int8_t> lastDifference;
    Phase phase = Phase::Playing;

    friend bool operator==(const MatchState&, const MatchState&) = default;

private:
    static constexpr std::array<bool, kPilePositions> AllPresent()
    {
        std::array<bool, kPilePositions> present{};
        present.fill(true);
        return present;
    }
};

// What the run's throws and matches were like, for the lab to set beside
// the exact odds: the difference of every throw's faces, and how many throws
// each completed match lasted.
struct ThrowsRecord {
    std::array<std::uint32_t, kDieFaces> throwsByDifference{};
    // By the number of throws; no match lasts more than one a chip.
    std::array<std::uint32_t, kPileChips + 1> matchesByThrows{};
    friend bool operator==(const ThrowsRecord&, const ThrowsRecord&) = default;
};

struct Session {
    std::string player1Name; // UTF-8, exactly as typed
    std::string player2Name;
    SessionTally tally;
    MatchState match;
    ThrowsRecord record{};
};

// Who holds more chips; at the end of a match the counts always differ.
[[nodiscard]] constexpr Player Winner(int player1Chips, int player2Chips)
{
    return player1Chips > player2Chips ? Player::First : Player::Second;
}

[[nodiscard]] inline Player Winner(const MatchState& match)
{
    return Winner(match.player1Chips, match.player2Chips);
}

// Names are kept exactly as given, empty ones included.
void StartSession(Session& session, std::string name1, std::string name2);

// Back to a full pile with the reserve, empty grids and no throws; names and
// tally stay. Inline, so a loop over many matches keeps its session to itself.
inline void ResetMatch(Session& session)
{
    // A copy of a match built once: a few wide stores, where building a new
    // one would clear and fill it field by field.
    static constexpr MatchState kFreshMatch{};
    session.match = kFreshMatch;
}

} // namespace tarvelo
