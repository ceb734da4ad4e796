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

// Chips in rows of a grid, from its top-left corner.
constexpr double kChipPitch = 30;
constexpr double kChipRadius = 11;
constexpr int kGridColumns = 7;
constexpr int kPileColumns = 8;
constexpr double kGridsTop = 72;
constexpr double kPlayer1Left = 20;
constexpr double kPlayer2Left = 250;
constexpr double kDiceLeft = 490;
constexpr double kPileLeft = 670;
constexpr double kDieSide = 64;

Point ChipAt(double left, int index, int columns)
{
    return {left + kChipPitch / 2 + kChipPitch * (index % columns), kGridsTop + kChipPitch / 2 + kChipPitch * (index / columns)};
}

void DrawGrid(Svg& svg, double left, const GridSlots& slots, std::string_view player, int chips)
{
    svg.Text({left, kGridsTop - 14},
             Filled(Text(texts::kBoardPlayer), {{"jogador", std::string(player)}, {"fichas", ChipsText(chips)}}),
             17, Anchor::Start, true, kWriting);
    for (int slot = 0; slot < kGridSlots; ++slot) {
        const auto& chip = slots[static_cast<std::size_t>(slot)];
        const Point at = ChipAt(left, slot, kGridColumns);
        if (chip)
            svg.Circle(at, kChipRadius, ColourText(ChipRgb(*chip)).c_str(), kWriting);
        else
            svg.Circle(at, kChipRadius, kBoard, kEmptySlot);
    }
}

// A die's pips, on a 3 × 3 lattice: which of its nine places each face fills.
void DrawDie(Svg& svg, Point corner, int face)
{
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
        if (kPips[static_cast<std::size_t>(face)][static_cast<std::size_t>(place)])
            svg.Circle({corner.x + kDieSide / 4 * (1 + place % 3), corner.y + kDieSide / 4 * (1 + place / 3)}, 6,
                       "#000000");
    }
}

} // namespace

std::string WatchBoardSvg(const lab::WatchedMatches& matches)
{
    const MatchState& board = matches.Board().match;
    const std::string match = FormatNumber(matches.RunningWins().size() + (board.phase == Phase::Playing ? 1 : 0));
    const std::string title =
        Filled(Text(texts::kBoardTitle), {{"partida", match}, {"semente", FormatNumber(matches.Seed())}});
    Svg svg(kWatchBoardWidth, kWatchBoardHeight, title);
    svg.Rect({0, 0}, kWatchBoardWidth, kWatchBoardHeight, kBoard);
    svg.Text({20, 30}, title, 19, Anchor::Start, true, kWriting);

    DrawGrid(svg, kPlayer1Left, board.player1Slots, Text(texts::kFirstPlayer), board.player1Chips);
    DrawGrid(svg, kPlayer2Left, board.player2Slots, Text(texts::kSecondPlayer), board.player2Chips);

    if (board.lastDie1 && board.lastDie2 && board.lastDifference) {
        DrawDie(svg, {kDiceLeft, kGridsTop}, *board.lastDie1);
        DrawDie(svg, {kDiceLeft + kDieSide + 20, kGridsTop}, *board.lastDie2);
        svg.Text({kDiceLeft + kDieSide + 10, kGridsTop + kDieSide + 34},
                 Filled(Text(texts::kBoardDifference), {{"diferenca", FormatNumber(*board.lastDifference)}}), 17,
                 Anchor::Middle, true, kWriting);
    }

    const bool reserveThere = board.pileChipPresent[kReservePosition];
    // Beneath the pile, where its long count has room.
    svg.Text({kWatchBoardWidth - 15, kGridsTop + 4 * kChipPitch + 24},
             Filled(Text(texts::kBoardPile), {{"fichas", PileText(board.chipsLeft, reserveThere)}}), 16, Anchor::End, true,
             kWriting);
    for (int position = 0; position < kPilePositions; ++position) {
        if (board.pileChipPresent[static_cast<std::size_t>(position)]) {
            const ChipColour colour = position == kReservePosition ? ChipColour::Red : ChipColour::Blue;
            svg.Circle(ChipAt(kPileLeft, position, kPileColumns), kChipRadius, ColourText(ChipRgb(colour)).c_str(),
                       kWriting);
        }
    }
    return svg.Finished();
}

std::string WatchSharesSvg(const std::vector<std::uint64_t>& runningWins, double exact,
                           std::string_view decimalSeparator)
{
    constexpr Area kPanel{80, 60, 890, 290};
    // At least ten matches across, so the first ones do not fill the axis.
    const auto matches = static_cast<double>(std::max<std::size_t>(runningWins.size(), 10));
    const auto x = [&](double match) { return kPanel.left + (match - 1) / (matches - 1) * kPanel.Width(); };
    const auto y = [&](double share) { return kPanel.bottom - share * kPanel.Height(); };

    Svg svg(kWatchPlotWidth, kWatchPlotHeight, Text(texts::kPlotTitle));
    svg.Rect({0, 0}, kWatchPlotWidth, kWatchPlotHeight, "white");
    svg.Text({kPanel.left, 34}, Text(texts::kPlotTitle), 19, Anchor::Start, true);
    for (int percent = 0; percent <= 100; percent += 25) {
        svg.Line({kPanel.left, y(percent / 100.0)}, {kPanel.right, y(percent / 100.0)}, kGrid, 1);
        svg.Text({kPanel.left - 8, y(percent / 100.0) + 5}, FormatNumber(percent) + "%", 14, Anchor::End);
    }
    // At most ten labelled steps along the matches, of 1, 2 or 5 times a
    // power of ten, with the first match labelled too.
    std::uint64_t step = 1;
    for (std::uint64_t scale = 1; matches / static_cast<double>(step) > 10; scale *= 10) {
        for (const std::uint64_t round : {1, 2, 5}) {
            step = round * scale;
            if (matches / static_cast<double>(step) <= 10)
                break;
        }
    }
    for (std::uint64_t match = step; static_cast<double>(match) <= matches; match += step)
        svg.Text({x(static_cast<double>(match)), kPanel.bottom + 22}, FormatNumber(match), 14, Anchor::Middle);
    if (step > 1)
        svg.Text({x(1), kPanel.bottom + 22}, "1", 14, Anchor::Middle);
    svg.Text({(kPanel.left + kPanel.right) / 2, kPanel.bottom + 46}, Text(texts::kPlotAxis), 15, Anchor::Middle, true);

    svg.Line({kPanel.left, y(0.5)}, {kPanel.right, y(0.5)}, kFair, 2, "8 6");
    svg.Line({kPanel.left, y(exact)}, {kPanel.right, y(exact)}, kExact, 2.5);
    std::vector<Point> observed;
    for (std::size_t i = 0; i < runningWins.size(); ++i) {
        const double played = static_cast<double>(i + 1);
        observed.push_back({x(played), y(static_cast<double>(runningWins[i]) / played)});
    }
    if (observed.size() > 1)
        svg.Polyline(observed, kObserved, 2.5);
    if (!observed.empty())
        svg.Circle(observed.back(), 4.5, kObserved);
    svg.Line({kPanel.left, kPanel.bottom}, {kPanel.right, kPanel.bottom}, "black", 2);
    svg.Line({kPanel.left, kPanel.bottom}, {kPanel.left, kPanel.top}, "black", 2);

    const std::string exactText =
        Filled(Text(texts::kPlotExact), {{"exata", PercentText(exact, decimalSeparator)}});
    const struct {
        const char* colour;
        const char* dashes;
        std::string text;
    } legend[] = {{kObserved, nullptr, Text(texts::kPlotObserved)},
                  {kExact, nullptr, exactText},
                  {kFair, kFairDashes, Text(texts::kPlotFair)}};
    for (std::size_t i = 0; i < std::size(legend); ++i) {
        const double left = kPanel.left + 290.0 * static_cast<double>(i);
        svg.Line({left, kWatchPlotHeight - 12}, {left + 36, kWatchPlotHeight - 12}, legend[i].colour, 3, legend[i].dashes);
        svg.Text({left + 46, kWatchPlotHeight - 6}, legend[i].text, 15);
    }
    return svg.Finished();
}

} // namespace tarvelo::ui
