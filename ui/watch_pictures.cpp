/*
 * Draws the watched matches as two SVG pictures: the board as it stands, and the first player's
 * share of wins match by match beside the exact chance and 50 %. Both are computed from what they
 * are given and keep nothing between calls. SVG paints in the order of writing, so in each the
 * background goes first and later shapes cover earlier ones. Positions on the board come from the
 * constants below, those on the plot from two small functions that turn a match and a share into
 * pixels.
 */
#include "ui/watch_pictures.h"

#include "core/results.h"
#include "core/rules.h"
#include "ui/board_layout.h"
#include "ui/chips_text.h"
#include "core/texts.h"
#include "ui/percent_text.h"
#include "ui/svg_text.h"
#include "ui/watch_texts.h"

#include <algorithm>
#include <array>

namespace tarvelo::ui {
namespace {

using namespace svg;
namespace texts = watch_texts;

// The board's own navy, and white for what is written on it.
constexpr const char* kBoard = "#000040";
constexpr const char* kWriting = "#FFFFFF";
constexpr const char* kEmptySlot = "#404080";

// Chips in rows of a grid, from its top-left corner. The players' grids at
// either side, each with its count above it across the picture's top; the
// dice and the pile between them; the pile's long count in a line of its
// own beneath.
constexpr double kChipPitch = 36;
constexpr double kChipRadius = 13;
constexpr int kGridColumns = 7;
constexpr int kPileColumns = 8;
constexpr double kMargin = 24;
constexpr double kTitleBaseline = 44;
constexpr double kPlayersBaseline = 100;
constexpr double kGridsTop = 124;
// Adding one less than the columns before dividing rounds the rows up, so a last row that is not
// full still gets its height: 15 slots would give 21 / 7 = 3 rows.
constexpr double kGridsBottom = kGridsTop + kChipPitch * ((kGridSlots + kGridColumns - 1) / kGridColumns);
constexpr double kPlayer1Left = kMargin;
// The second grid ends as far from the right edge as the first begins from the left, and follows
// the board's width and the pitch.
constexpr double kPlayer2Left = kWatchBoardWidth - kMargin - kChipPitch * kGridColumns;
constexpr double kDiceLeft = 330;
constexpr double kDieSide = 80;
constexpr double kDieGap = 20;
constexpr double kDifferenceBaseline = kGridsTop + kDieSide + 44;
constexpr double kPileLeft = 610;
constexpr double kPileBaseline = kGridsBottom + 48;

// The centre of a chip, filling rows from left to right. Index 9 in 7 columns from left 24 is
// column 2 of row 1: x = 24 + 18 + 72 = 114, y = 124 + 18 + 36 = 178.
Point ChipAt(double left, int index, int columns)
{
    return {left + kChipPitch / 2 + kChipPitch * (index % columns),
            kGridsTop + kChipPitch / 2 + kChipPitch * (index / columns)};
}

// The grid's count above it, from the picture's nearer edge.
void DrawGrid(Svg& svg, double left, Anchor anchor, const GridSlots& slots, std::string_view player, int chips)
{
    // Text anchored at its end grows to the left, so the second player's count starts from the
    // grid's right edge and a long name runs into the picture, not out of it. An anchor other than
    // Start is treated as End here.
    const double edge = anchor == Anchor::Start ? left : left + kChipPitch * kGridColumns;
    svg.Text({edge, kPlayersBaseline},
             Filled(Text(texts::kBoardPlayer), {{"jogador", std::string(player)}, {"fichas", ChipsText(chips)}}),
             kLetterSize, anchor, true, kWriting);
    for (int slot = 0; slot < kGridSlots; ++slot) {
        const auto& chip = slots[static_cast<std::size_t>(slot)];
        const Point at = ChipAt(left, slot, kGridColumns);
        // The colour's text is a temporary that lives until the call ends, which is enough as Svg
        // keeps no pointer to it. An empty slot is still drawn, as a ring in the board's colour,
        // so the grid shows how much room is left.
        if (chip)
            svg.Circle(at, kChipRadius, ColourText(ChipRgb(*chip)).c_str(), kWriting);
        else
            svg.Circle(at, kChipRadius, kBoard, kEmptySlot);
    }
}

// A die's pips, on a 3 × 3 lattice: which of its nine places each face fills.
void DrawDie(Svg& svg, Point corner, int face)
{
    // The row for 0 is blank so that a face is its own index. The face must lie from 0 to 6, as
    // the lookup does not check it. Places run from left to right and then down.
    static constexpr std::array<std::array<bool, 9>, 7> kPips{{
        {},
        {{false, false, false, false, true, false, false, false, false}},
        {{true, false, false, false, false, false, false, false, true}},
        {{true, false, false, false, true, false, false, false, true}},
        {{true, false, true, false, false, false, true, false, true}},
        {{true, false, true, false, true, false, true, false, true}},
        {{true, false, true, true, false, true, true, false, true}},
    }};
    svg.Rect(corner, kDieSide, kDieSide, kWriting, "#000000");
    for (int place = 0; place < 9; ++place) {
        // The pips stand at quarters of the side, 20 apart. Place 5 is column 2 of row 1, so its
        // pip is 60 to the right of the corner and 40 below it.
        if (kPips[static_cast<std::size_t>(face)][static_cast<std::size_t>(place)])
            svg.Circle({corner.x + kDieSide / 4 * (1 + place % 3), corner.y + kDieSide / 4 * (1 + place / 3)}, 7.5,
                       "#000000");
    }
}

} // namespace

std::string WatchBoardSvg(const lab::WatchedMatches& matches)
{
    const MatchState& board = matches.Board().match;
    // The match in play is not yet among the running wins and is added by hand: with 3 finished
    // and a fourth in play this is 4, and it stays 4 when the fourth ends and is counted there.
    const std::string match = FormatNumber(matches.RunningWins().size() + (board.phase == Phase::Playing ? 1 : 0));
    const std::string title =
        Filled(Text(texts::kBoardTitle), {{"partida", match}, {"semente", FormatNumber(matches.Seed())}});
    Svg svg(kWatchBoardWidth, kWatchBoardHeight, title);
    // Painted before all else, or it would cover the board.
    svg.Rect({0, 0}, kWatchBoardWidth, kWatchBoardHeight, kBoard);
    svg.Text({kMargin, kTitleBaseline}, title, kTitleSize, Anchor::Start, true, kWriting);

    DrawGrid(svg, kPlayer1Left, Anchor::Start, board.player1Slots, Text(texts::kFirstPlayer), board.player1Chips);
    DrawGrid(svg, kPlayer2Left, Anchor::End, board.player2Slots, Text(texts::kSecondPlayer), board.player2Chips);

    // Before a first throw there are no dice to show and their place stays blank.
    if (board.lastDie1 && board.lastDie2 && board.lastDifference) {
        DrawDie(svg, {kDiceLeft, kGridsTop}, *board.lastDie1);
        DrawDie(svg, {kDiceLeft + kDieSide + kDieGap, kGridsTop}, *board.lastDie2);
        // Centred on the middle of the gap between the dice: 330 + 80 + 10 = 420.
        svg.Text({kDiceLeft + kDieSide + kDieGap / 2, kDifferenceBaseline},
                 Filled(Text(texts::kBoardDifference), {{"diferenca", FormatNumber(*board.lastDifference)}}),
                 kLetterSize, Anchor::Middle, true, kWriting);
    }

    const bool reserveThere = board.pileChipPresent[kReservePosition];
    // Beneath the grids and the pile, across the picture: the longest count.
    svg.Text({kWatchBoardWidth / 2.0, kPileBaseline},
             Filled(Text(texts::kBoardPile), {{"fichas", PileText(board.chipsLeft, reserveThere)}}), kLetterSize,
             Anchor::Middle, true, kWriting);
    // Each chip keeps the place of its position, so a chip taken leaves a gap and the others do
    // not close up. Unlike the grids, the pile draws no ring where a chip is gone.
    for (int position = 0; position < kPilePositions; ++position) {
        if (board.pileChipPresent[static_cast<std::size_t>(position)]) {
            const ChipColour colour = position == kReservePosition ? ChipColour::Red : ChipColour::Blue;
            svg.Circle(ChipAt(kPileLeft, position, kPileColumns), kChipRadius, ColourText(ChipRgb(colour)).c_str(),
                       kWriting);
        }
    }
    return svg.Finished();
}

// runningWins holds, at index i, the first player's wins after i + 1 matches. It may be empty: the
// axes, both reference lines and the legend are then drawn without a curve. exact is a share from
// 0 to 1, like the values plotted.
std::string WatchSharesSvg(const std::vector<std::uint64_t>& runningWins, double exact,
                           std::string_view decimalSeparator)
{
    // Room at the right for half of the last match's count.
    constexpr Area kPanel{120, 90, 1200, 410};
    constexpr double kMatchesBaseline = kPanel.bottom + 36;
    constexpr double kAxisBaseline = kPanel.bottom + 80;
    constexpr double kLegendTop = kPanel.bottom + 130;
    // At least ten matches across, so the first ones do not fill the axis.
    const auto matches = static_cast<double>(std::max<std::size_t>(runningWins.size(), 10));
    // The first match lies on the left edge and the last on the right. With ten across, match 4 is
    // at 120 + 3 / 9 * 1080 = 480. The minimum of ten also keeps the divisor from being 0.
    const auto x = [&](double match) { return kPanel.left + (match - 1) / (matches - 1) * kPanel.Width(); };
    // SVG's y grows downwards, so the share is taken off the bottom: 0.5 is at 410 - 160 = 250.
    const auto y = [&](double share) { return kPanel.bottom - share * kPanel.Height(); };

    const std::vector<LegendEntry> legend{
        {Key::Line, kObserved, Text(texts::kPlotObserved)},
        {Key::Line, kExact, Filled(Text(texts::kPlotExact), {{"exata", PercentText(exact, decimalSeparator)}})},
        {Key::Line, kFair, Text(texts::kPlotFair), kFairDashes},
    };
    // The legend is laid out before the picture is opened, because the picture's size is fixed at
    // its start and depends on how many lines the legend takes.
    const int height = static_cast<int>(kLegendTop + LegendDepth(legend, kPanel.Width()));

    Svg svg(kWatchPlotWidth, height, Text(texts::kPlotTitle));
    svg.Rect({0, 0}, kWatchPlotWidth, height, "white");
    svg.Text({kPanel.left, 44}, Text(texts::kPlotTitle), kTitleSize, Anchor::Start, true);
    for (int percent = 0; percent <= 100; percent += 25) {
        svg.Line({kPanel.left, y(percent / 100.0)}, {kPanel.right, y(percent / 100.0)}, kGrid, 1);
        // The 9 added sets the baseline below the grid line, so the digits stand about level with
        // it.
        svg.Text({kPanel.left - 10, y(percent / 100.0) + 9}, FormatNumber(percent) + "%", kLetterSize, Anchor::End);
    }
    // At most ten labelled steps along the matches, of 1, 2 or 5 times a
    // power of ten, each with room for the widest count, with the first
    // match labelled too where it has room.
    const double widest = TextWidth(FormatNumber(static_cast<std::uint64_t>(matches)), kLetterSize) + kLabelGap;
    // A step's width is the same wherever it starts, so measuring it from the first match is
    // enough. Ten matches in steps of 1 give 1080 / 9 = 120 pixels for a label.
    const auto roomy = [&](std::uint64_t step) {
        return matches / static_cast<double>(step) <= 10 && x(1 + static_cast<double>(step)) - x(1) >= widest;
    };
    std::uint64_t step = 1;
    // Tries 1, 2, 5, 10, 20, 50 and so on. The break leaves just the inner loop; the outer test
    // then finds the same step roomy and stops too. For 300 matches 20 would make 15 steps, and 50
    // makes 6. A larger step passes both tests more easily, so the search ends.
    for (std::uint64_t scale = 1; !roomy(step); scale *= 10) {
        for (const std::uint64_t round : {1, 2, 5}) {
            step = round * scale;
            if (roomy(step))
                break;
        }
    }
    // Labels stand at multiples of the step, not at steps from match 1: with 50 they are 50, 100,
    // 150.
    for (std::uint64_t match = step; static_cast<double>(match) <= matches; match += step)
        svg.Text({x(static_cast<double>(match)), kMatchesBaseline}, FormatNumber(match), kLetterSize, Anchor::Middle);
    // From match 1 to the first label is one match less than a step, so that space needs a test of
    // its own. With a step of 1 the loop has already written the 1.
    if (step > 1 && x(static_cast<double>(step)) - x(1) >= widest)
        svg.Text({x(1), kMatchesBaseline}, "1", kLetterSize, Anchor::Middle);
    svg.Text({(kPanel.left + kPanel.right) / 2, kAxisBaseline}, Text(texts::kPlotAxis), kLetterSize, Anchor::Middle,
             true);

    // Both reference lines come before the observed curve, which therefore stays visible where
    // they cross.
    svg.Line({kPanel.left, y(0.5)}, {kPanel.right, y(0.5)}, kFair, 2, kFairDashes);
    svg.Line({kPanel.left, y(exact)}, {kPanel.right, y(exact)}, kExact, 2.5);
    std::vector<Point> observed;
    for (std::size_t i = 0; i < runningWins.size(); ++i) {
        // Counting from 1 keeps the division from meeting 0. Three wins after four matches are
        // 0.75, drawn at y = 410 - 240 = 170.
        const double played = static_cast<double>(i + 1);
        observed.push_back({x(played), y(static_cast<double>(runningWins[i]) / played)});
    }
    // A line needs two points; a single match shows as the dot alone.
    if (observed.size() > 1)
        svg.Polyline(observed, kObserved, 2.5);
    // The dot marks where the share stands now, at the latest match.
    if (!observed.empty())
        svg.Circle(observed.back(), 4.5, kObserved);
    // The axes are drawn late so that they cover the pale grid line at 0 % and the curve where it
    // touches them.
    svg.Line({kPanel.left, kPanel.bottom}, {kPanel.right, kPanel.bottom}, "black", 2);
    svg.Line({kPanel.left, kPanel.bottom}, {kPanel.left, kPanel.top}, "black", 2);
    DrawLegend(svg, legend, kPanel.left, kPanel.right, kLegendTop);
    return svg.Finished();
}

} // namespace tarvelo::ui
