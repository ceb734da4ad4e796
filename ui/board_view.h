// What the board shows, as a value computed from the session: every text,
// the dice boxes, the chips of the pile and the grids, the buttons that can
// be pressed and what a screen reader hears of the pictures. Each front end
// only draws it, after a throw and after a new match alike.
#pragma once

#include "core/rules.h"
#include "core/session.h"

#include <array>
#include <optional>
#include <string>

namespace tarvelo::ui {

// A dice box: the face it shows, none before the first throw of a match, and
// its size in twips, which follows the picture it holds.
struct DieBoxView {
    std::optional<int> face;
    int width = 0;
    int height = 0;
    std::string spoken; // "Dado 1: 4"

    friend bool operator==(const DieBoxView&, const DieBoxView&) = default;
};

// A chip of the pile or of a grid: shown or not, and the colour it has. A
// grid's chip turns blue again once its slot is empty.
struct ChipView {
    bool shown = false;
    ChipColour colour = ChipColour::Blue;

    friend bool operator==(const ChipView&, const ChipView&) = default;
};

// How far the messages that end a match have gone. "Lançar dados" is greyed
// out once the end is announced, "Começar de novo" offered once the winner is.
enum class EndNotice { NotYet, EndShown, WinnerShown };

struct BoardView {
    std::string player1Name;
    std::string player2Name;
    // Empty until there is something to count.
    std::string player1Chips;
    std::string player2Chips;
    std::string throws;
    std::string difference;
    std::string die1Text; // the faces as text, kept in hidden labels
    std::string die2Text;
    std::string chipsLeft;
    DieBoxView die1;
    DieBoxView die2;
    // The pile by position, the grids by slot: a grid shows only the chips
    // its slots hold.
    std::array<ChipView, kPilePositions> pile{};
    std::array<ChipView, kGridSlots> player1Grid{};
    std::array<ChipView, kGridSlots> player2Grid{};
    bool throwEnabled = true;
    bool newMatchEnabled = false;
    std::string pileSpoken; // "Monte: 26 fichas e a vermelha de reserva"
    std::string player1GridSpoken;
    std::string player2GridSpoken;

    friend bool operator==(const BoardView&, const BoardView&) = default;
};

// A finished match is shown as after both messages unless told otherwise.
[[nodiscard]] BoardView BoardViewOf(const Session& session, EndNotice notice = EndNotice::WinnerShown);

} // namespace tarvelo::ui
