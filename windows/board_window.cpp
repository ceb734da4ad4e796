// The board's handlers: a throw shown control by control, the end of a match
// announced, a new match, the way out to the results and the instructions.
#include "windows/board_window.h"

#include "core/results.h"
#include "core/rules.h"
#include "core/session.h"
#include "core/throw_dice.h"
#include "windows/board_layout.h"
#include "windows/forms.h"
#include "windows/platform/accessibility.h"
#include "windows/platform/announcer.h"
#include "windows/platform/chip_group.h"
#include "windows/platform/chip_shape.h"
#include "windows/platform/dialogs.h"
#include "windows/platform/picture_frame.h"
#include "windows/platform/window_builder.h"
#include "windows/results_window.h"
#include "windows/throw_announcement.h"

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tarvelo::windows {
namespace {

const QString kMessageTitle = QStringLiteral("Tarvelo");

[[nodiscard]] QString NumberText(std::int64_t value)
{
    return QString::fromStdString(FormatNumber(value));
}

[[nodiscard]] QColor ChipQColor(ChipColour colour)
{
    return QColor::fromRgb(ChipRgb(colour));
}

[[nodiscard]] const char* GridArray(Player player)
{
    return player == Player::First ? "Shape2" : "Shape3";
}

[[nodiscard]] const char* ChipsField(Player player)
{
    return player == Player::First ? "Text1" : "Text2";
}

[[nodiscard]] QString WinnerMessage(Player winner)
{
    return winner == Player::First ? QStringLiteral("O vencedor é o 1º jogador")
                                   : QStringLiteral("O vencedor é o 2º jogador");
}

void ShowFace(const QWidget& board, std::string_view box, int face)
{
    const auto& stored = Control<PictureFrame>(board, ArrayElement("ImgDados", face - 1));
    Control<PictureFrame>(board, box).SetPicture(stored.picture());
}

// A grid as its slots hold it: filled slots in their colour, empty ones
// hidden and blue again.
void ShowGrid(const QWidget& board, Player player, const GridSlots& grid)
{
    for (int k = 0; k < kGridSlots; ++k) {
        auto& chip = Control<ChipShape>(board, ArrayElement(GridArray(player), k));
        chip.SetFillColour(ChipQColor(grid[k].value_or(ChipColour::Blue)));
        chip.setVisible(grid[k].has_value());
    }
}

[[nodiscard]] QString FaceText(const std::optional<std::int8_t>& face)
{
    return face ? NumberText(*face) : QString();
}

[[nodiscard]] QString PileText(const std::array<bool, kPilePositions>& pile)
{
    const auto shown = std::ranges::count(pile, true);
    return shown == 1 ? QStringLiteral("1 ficha") : NumberText(shown) + QStringLiteral(" fichas");
}

[[nodiscard]] QString GridText(const GridSlots& grid)
{
    return NumberText(std::ranges::count_if(grid, [](const auto& slot) { return slot.has_value(); }));
}

// What a screen reader hears of the pictures, which show it to the eye only:
// the faces of the last throw, "Dado 1: 4", and how many chips the pile and
// each grid show, "Monte: 27 fichas". Taken from the session like everything
// else the board shows, after every change of it.
void DescribePictures(const QWidget& board, const MatchState& match)
{
    SetAccessibleDetail(Control<PictureFrame>(board, "Picture1"), FaceText(match.lastDie1));
    SetAccessibleDetail(Control<PictureFrame>(board, "Picture2"), FaceText(match.lastDie2));
    SetAccessibleDetail(FindChipGroup(board, "Shape1"), PileText(match.pileChipPresent));
    SetAccessibleDetail(FindChipGroup(board, GridArray(Player::First)), GridText(match.player1Slots));
    SetAccessibleDetail(FindChipGroup(board, GridArray(Player::Second)), GridText(match.player2Slots));
}

// Everything a throw changed, in the order the players see it change.
void ShowThrow(const QWidget& board, const ThrowResult& result)
{
    Control<QLabel>(board, "Label5").setText(NumberText(result.die1));
    Control<QLabel>(board, "Label6").setText(NumberText(result.die2));
    Control<QLineEdit>(board, "Text3").setText(NumberText(result.throws));
    Control<QLineEdit>(board, "Text4").setText(NumberText(result.difference));
    Control<QLineEdit>(board, ChipsField(result.gainer)).setText(NumberText(result.gainerChips));
    for (const std::int16_t position : result.pilePositionsEmptied)
        Control<ChipShape>(board, ArrayElement("Shape1", position)).hide();
    // A chip gained past the grid's last slot is counted but has no place to
    // show: the result lists only the slots that exist.
    for (const FilledSlot& filled : result.slotsFilled) {
        auto& chip = Control<ChipShape>(board, ArrayElement(GridArray(result.gainer), filled.slot));
        chip.SetFillColour(ChipQColor(filled.colour));
        chip.show();
    }
    Control<QLabel>(board, "Label10").setText(NumberText(result.chipsLeft));
    ShowFace(board, "Picture1", result.die1);
    ShowFace(board, "Picture2", result.die2);
}

} // namespace

BoardWindow::BoardWindow(Forms& forms) : forms_(forms), window_(BuildWindow(BoardLayout()))
{
    // The one place where the buttons meet their handlers.
    OnClick(*window_, "Command1", [this] { Command1_Click(); });
    OnClick(*window_, "Command2", [this] { Command2_Click(); });
    OnClick(*window_, "Command3", [this] { Command3_Click(); });
    OnClick(*window_, "Command4", [this] { Command4_Click(); });
    DescribePictures(*window_, forms_.session().match);
}

BoardWindow::~BoardWindow() = default;

void BoardWindow::Show()
{
    window_->show();
    window_->activateWindow();
    Control<QLineEdit>(*window_, "Text1").setFocus();
}

void BoardWindow::Command1_Click()
{
    // The button is greyed out once a match is over, so a result always comes.
    const std::optional<ThrowResult> result = ThrowDice(forms_.session(), forms_.dice());
    if (!result)
        return;
    ShowThrow(*window_, *result);
    DescribePictures(*window_, forms_.session().match);
    Announce(*window_, QString::fromStdString(ThrowAnnouncement(forms_.session(), *result)));
    if (result->matchOver)
        AnnounceEnd(*result);
}

void BoardWindow::AnnounceEnd(const ThrowResult& result)
{
    // The message box blocks the event loop: paint the last throw now, or the
    // players read the end of the match over the board of the throw before.
    window_->repaint();
    Dialogs& dialogs = forms_.dialogs();
    dialogs.rtcMsgBox(QStringLiteral("O jogo terminou !!"), kMessageTitle);
    Control<QPushButton>(*window_, "Command1").setEnabled(false);
    if (result.winner)
        dialogs.rtcMsgBox(WinnerMessage(*result.winner), kMessageTitle);
    Control<QPushButton>(*window_, "Command3").setEnabled(true);
}

void BoardWindow::Command2_Click()
{
    window_->hide();
    // The match in progress is dropped: only completed matches count, and
    // the board is not shown again.
    ResetMatch(forms_.session());
    forms_.Form3().widget().show();
}

void BoardWindow::Command3_Click()
{
    const QWidget& board = *window_;
    Control<PictureFrame>(board, "Picture1").ClearPicture();
    Control<PictureFrame>(board, "Picture2").ClearPicture();
    Control<QPushButton>(board, "Command3").setEnabled(false);
    ResetMatch(forms_.session());

    const MatchState& match = forms_.session().match;
    for (int k = 0; k < kPilePositions; ++k)
        Control<ChipShape>(board, ArrayElement("Shape1", k)).setVisible(match.pileChipPresent[k]);
    ShowGrid(board, Player::First, match.player1Slots);
    ShowGrid(board, Player::Second, match.player2Slots);
    Control<QPushButton>(board, "Command1").setEnabled(true);
    Control<QLineEdit>(board, "Text1").clear();
    Control<QLineEdit>(board, "Text2").clear();
    Control<QLineEdit>(board, "Text3").clear();
    Control<QLabel>(board, "Label5").clear();
    Control<QLabel>(board, "Label6").clear();
    Control<QLabel>(board, "Label10").setText(NumberText(match.chipsLeft));
    Control<QLineEdit>(board, "Text4").clear();
    DescribePictures(board, match);
    Announce(*window_, QString::fromStdString(NewMatchAnnouncement(forms_.session())));
}

void BoardWindow::Command4_Click()
{
    // The same window on every press while it is open; the board stays usable.
    QWidget& instructions = forms_.Form4();
    instructions.show();
    instructions.raise();
    instructions.activateWindow();
}

} // namespace tarvelo::windows
