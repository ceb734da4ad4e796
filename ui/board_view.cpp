#include "ui/board_view.h"

#include "core/results.h"
#include "core/texts.h"
#include "ui/board_layout.h"
#include "ui/chips_text.h"
#include "ui/layout.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace tarvelo::ui {
namespace {

// A count the board writes only once there is something to show.
[[nodiscard]] std::string CountOnceSet(std::int64_t count)
{
    return count > 0 ? FormatNumber(count) : std::string();
}

[[nodiscard]] std::string FaceText(const std::optional<std::int8_t>& face)
{
    return face ? FormatNumber(*face) : std::string();
}

[[nodiscard]] std::string Spoken(std::string_view name, const std::string& detail)
{
    const std::string named = Text(name);
    return detail.empty() ? named : Filled(Text("{name}: {detail}"), {{"name", named}, {"detail", detail}});
}

[[nodiscard]] const ControlSpec& Row(const WindowSpec& sheet, const std::string& name)
{
    // Iterator algorithms rather than ranges: Emscripten's C++ library, which
    // the browser edition is built with, lacks the ranges ones.
    return *std::find_if(sheet.controls.begin(), sheet.controls.end(),
                         [&name](const ControlSpec& row) { return row.name == name; });
}

// A box keeps its top-left corner and takes the size of the face it holds
// (the stored face's row: the picture and its border), or its own when empty.
[[nodiscard]] DieBoxView DieBox(const WindowSpec& sheet, const char* box, std::string_view spoken,
                                const std::optional<std::int8_t>& face)
{
    const ControlSpec& row = face ? Row(sheet, ArrayElement(board::kFaceStore, *face - 1)) : Row(sheet, box);
    DieBoxView view;
    if (face)
        view.face = *face;
    view.width = row.width;
    view.height = row.height;
    view.spoken = Spoken(spoken, FaceText(face));
    return view;
}

[[nodiscard]] std::array<ChipView, kGridSlots> GridView(const GridSlots& grid)
{
    std::array<ChipView, kGridSlots> chips{};
    for (int k = 0; k < kGridSlots; ++k)
        chips[k] = {grid[k].has_value(), grid[k].value_or(ChipColour::Blue)};
    return chips;
}

} // namespace

BoardView BoardViewOf(const Session& session, EndNotice notice)
{
    static const WindowSpec sheet = BoardLayout();
    const MatchState& match = session.match;
    BoardView view;
    view.player1Name = session.player1Name;
    view.player2Name = session.player2Name;
    view.player1Chips = CountOnceSet(match.player1Chips);
    view.player2Chips = CountOnceSet(match.player2Chips);
    view.throws = CountOnceSet(match.throws);
    view.difference = FaceText(match.lastDifference);
    view.die1Text = FaceText(match.lastDie1);
    view.die2Text = FaceText(match.lastDie2);
    view.chipsLeft = FormatNumber(match.chipsLeft);
    view.die1 = DieBox(sheet, board::kDie1Box, board::kDie1Spoken, match.lastDie1);
    view.die2 = DieBox(sheet, board::kDie2Box, board::kDie2Spoken, match.lastDie2);
    for (int k = 0; k < kPilePositions; ++k)
        view.pile[k] = {match.pileChipPresent[k], k == kReservePosition ? ChipColour::Red : ChipColour::Blue};
    view.player1Grid = GridView(match.player1Slots);
    view.player2Grid = GridView(match.player2Slots);

    const bool finished = match.phase == Phase::Finished;
    view.throwEnabled = !finished || notice == EndNotice::NotYet;
    view.newMatchEnabled = finished && notice == EndNotice::WinnerShown;

    // Said as the counters say them: the pile's counter leaves the reserve
    // out, and a grid's 28 slots show the first 28 of a player's chips, the
    // count beside it all of them.
    const bool reserveThere = match.pileChipPresent[kReservePosition];
    view.pileSpoken = Spoken(board::kPileSpoken, PileText(match.chipsLeft, reserveThere));
    view.player1GridSpoken = Spoken(board::kPlayer1GridSpoken, FormatNumber(match.player1Chips));
    view.player2GridSpoken = Spoken(board::kPlayer2GridSpoken, FormatNumber(match.player2Chips));
    return view;
}

} // namespace tarvelo::ui
